// The command line: the input is the arguments, separated by NUL bytes.
#include "tests/fuzz/FuzzKit.h"

#include <vector>

#include "CommandLine.h"

FUZZ_TARGET(cmdline) {
    std::vector<std::string> args;
    size_t start = 0;
    while (start <= input.size()) {
        const size_t end = input.find('\0', start);
        args.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    Options options;
    std::string error;
    ParseCommandLine(args, options, error);
}
