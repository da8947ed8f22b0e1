// What a key press types: the one test every keyboard handler of the program makes before it takes a key as text.
#pragma once

class QKeyEvent;

// True when the key types a printable character. Tab, Return, Escape and Backspace type none, and neither does a
// chord with Ctrl, Alt or Meta: a letter held with Alt is a shortcut or nothing, never a letter in a box. The
// characters of the third level (AltGr on the keyboards that have it) do type.
bool CaractereTape(const QKeyEvent& appui);
