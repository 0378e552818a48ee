// The question bank: the game's reader and the --check-bank checker.
#include "tests/fuzz/FuzzKit.h"

#include "level/QuestionBank.h"

FUZZ_TARGET(bank) {
    ReadQuestionBank(input, "bank.json");
    CheckQuestionBank(input, "bank.json");
}
