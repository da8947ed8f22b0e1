// Every field of the design's records (instrument, lens group, lens device, spectral lines, settings, validity and
// solved system), each as "Record.Field[k] = value" with every digit: to show that something left them as it found
// them.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ChampsEnregistrements();

// What the listers above get wrong, one line per fault with its record: a field left out (the count of fields
// listed against the record's, and the bytes no listed field covers), a field listed twice, a value listed that is no
// field of the record. Empty when every field of every record is listed once.
std::vector<std::string> EnregistrementsIncompletementListes();
