#pragma once
// plankquiz --check-bank FILE: every problem of a question bank, one a line.
#include <string>

// 0 when the bank is clean, 1 when it has problems, 2 when it cannot be read.
int CheckBankFile(const std::string& path);
