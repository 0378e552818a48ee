#pragma once
// Reading the question bank file. The game's loader skips what it cannot use
// (a record without answers, an empty answer) with one log line each and loads
// the rest; a file that does not parse loads nothing, with one line naming
// file, line and reason. The checker lists every problem a bank has.
#include <string>
#include <vector>

#include "level/TitleAndAnswer.h"

// The longest answer either keyboard lets the player type.
constexpr size_t MAX_ANSWER_LENGTH = 15;

struct BankReading {
    TitleAndAnswerInfo info;
    // One line per record or answer skipped.
    std::vector<std::string> skipped;
    // Set when the file cannot be read at all; `info` is then empty.
    std::string error;
};

// Parses bank text; `source` names the file in messages.
BankReading ReadQuestionBank(const std::string& text, const std::string& source);

// Every problem of a bank file, one line each: unparseable JSON, records
// without answers, empty answers, answers too long to type, characters the
// on-screen keyboard lacks, prompts that stand twice. Empty when clean.
std::vector<std::string> CheckQuestionBank(const std::string& text, const std::string& source);
