#include "BankCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "level/QuestionBank.h"

int CheckBankFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "plankquiz: cannot read " << path << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<std::string> problems = CheckQuestionBank(text.str(), path);
    for (const std::string& problem : problems) std::cout << problem << "\n";
    if (!problems.empty()) {
        std::cout << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
        return 1;
    }
    const BankReading reading = ReadQuestionBank(text.str(), path);
    std::cout << path << ": clean, " << reading.info.titleAndAnswerList.size() << " prompts\n";
    return 0;
}
