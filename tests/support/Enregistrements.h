// Every field of the design's records (instrument, lens group, lens device, spectral lines, settings, validity and
// solved system), each as "Record.Field[k] = value" with every digit: to show that something left them as it found
// them.
#pragma once

#include <functional>
#include <string>
#include <vector>

std::vector<std::string> ChampsEnregistrements();

// Each value ChampsEnregistrements lists, an array's element as one, named as it lists it, with a change that gives
// it another value of its kind: the opposite flag, the next number or count, a length or an index a little larger
// (a sentinel becomes a plain length), a text with one more character.
struct TValeurEnregistree
{
    std::string Nom;
    std::function<void()> Change;
};
std::vector<TValeurEnregistree> ValeursEnregistrements();

// What the listers above get wrong, one line per fault with its record: a field left out (the count of fields
// listed against the record's, and the bytes no listed field covers), a field listed twice, a value listed that is no
// field of the record. Empty when every field of every record is listed once.
std::vector<std::string> EnregistrementsIncompletementListes();
