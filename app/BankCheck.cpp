/*
 * Checks one question bank file and prints either its problems or its prompt count, with a
 * different return value for unreadable, faulty and faultless files.
 */
#include "BankCheck.h"

#include <iostream>

#include "engine/core/TextFile.h"
#include "level/QuestionBank.h"

int CheckBankFile(const std::string& path) {
    std::string text, error;
    if (engine::ReadTextFile(path, text, error) != engine::TextFileStatus::Read) {
        std::cerr << "plankquiz: cannot read " << error << "\n";
        return 2;
    }
    const std::vector<std::string> problems = CheckQuestionBank(text, path);
    for (const std::string& problem : problems) std::cout << problem << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
        return 1;
    }
    // Reads the text a second time, because CheckQuestionBank returns problem lines and not the
    // prompts counted here.
    const BankReading reading = ReadQuestionBank(text, path);
    std::cout << path << ": clean, " << reading.info.titleAndAnswerList.size() << " prompts\n";
    return 0;
}
