// The program's English string table, compiled into the executable.
#pragma once

#include <string>

// The text of entry `number`; "" for a number without an entry.
std::string LoadResString(int number);

// Whether the table has an entry of this number.
bool HasResString(int number);

// The number of entries in the table.
int ResStringCount();
