#pragma once
// The quick road through a bank file: one pass over the text for a bank in
// its plain shape, {"titleAndAnswerList": [{"title": "...", "answerArr":
// ["...", ...]}, ...]}, with only those keys, string values, simple escapes
// and valid UTF-8. Anything else (a number, another key, a \u escape, a byte
// that is not UTF-8, a syntax error) makes it give up, and the full reader,
// which names every problem, reads the file instead. What it reads is exactly
// what the full reader would: a repeated title keeps the last one, repeated
// answer lists add up, a record may lack either key.
#include <string_view>
#include <vector>

#include "level/TitleAndAnswer.h"

// True when `text` is a plain bank; `records` then holds its records in file
// order and `titled` whether each had a "title" key. On false both are left
// empty.
bool ReadPlainBank(std::string_view text, std::vector<TAA>& records, std::vector<bool>& titled);
