// Every field of the design's records (instrument, lens group, lens device, spectral lines, settings, validity and
// solved system), each as "Record.Field[k] = value" with every digit: to show that something left them as it found
// them.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> ChampsEnregistrements();

// The records whose lister above leaves out a field, each with its count of fields listed and its count of fields:
// empty when every field is listed.
std::vector<std::string> EnregistrementsIncompletementListes();
