/*
 * Gathers frame timings, turns them into the --stats text, and reads CPU time, peak memory and
 * process age from Linux clocks and /proc. The desktop loop calls AddFrame once a frame and
 * SetStartup after the first swap, then prints Report at the end. Percentile also serves the
 * headless run's own timings.
 */
#include "FrameStats.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <numeric>

// The lists can differ in length: a CPU sample is always kept, an interval only when above 0.
void FrameStats::AddFrame(double cpuSeconds, double intervalSeconds) {
    cpu.push_back(cpuSeconds);
    if (intervalSeconds > 0) intervals.push_back(intervalSeconds);
}

std::string FrameStats::Report(long peakKb) const {
    char line[256];
    std::string out;
    const double totalSeconds = std::accumulate(intervals.begin(), intervals.end(), 0.0);
    // Frames over total time, not a mean of rates: 120 intervals adding up to 2 s give 60 fps.
    const double fps = totalSeconds > 0 ? static_cast<double>(intervals.size()) / totalSeconds : 0;
    std::snprintf(line, sizeof line, "stats: %zu frames, %.1f fps (frame interval p50 %.2f ms, p99 %.2f ms)\n", cpu.size(), fps,
                  Percentile(intervals, 50) * 1e3, Percentile(intervals, 99) * 1e3);
    out += line;
    std::snprintf(line, sizeof line, "stats: update + draw submission, CPU ms per frame: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
                  Percentile(cpu, 50) * 1e3, Percentile(cpu, 90) * 1e3, Percentile(cpu, 99) * 1e3, Percentile(cpu, 100) * 1e3);
    out += line;
    if (startupSeconds >= 0) {
        std::snprintf(line, sizeof line, "stats: start-up to first frame: %.0f ms\n", startupSeconds * 1e3);
        out += line;
    }
    if (peakKb >= 0) {
        std::snprintf(line, sizeof line, "stats: peak memory (VmHWM): %.1f MB\n", static_cast<double>(peakKb) / 1024.0);
        out += line;
    }
    return out;
}

// Takes its own copy, so sorting leaves the caller's frame order alone.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With 10 values, p 50 gives rank 5 and index 4, while p 99 rounds 9.9 up to rank 10, index 9.
    // p 0 gives rank 0, which maps to index 0, the minimum.
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const size_t index = rank < 1 ? 0 : std::min(values.size(), static_cast<size_t>(rank)) - 1;
    return values[index];
}

long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kb = -1;
            status >> kb;
            return kb;
        }
        // Drops the rest of the line, so the next word read is a key again.
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessAgeSeconds() {
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot;
    // the command name (field 2) may hold spaces, so fields count from its ')'.
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Reads fields 3 to 21 and discards them, leaving field 22 next in the stream.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    // Both times count from boot: 12000 ticks at 100 per second is 120 s, so a boot clock of 120.5
    // s means an age of 0.5 s.
    return boot - static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
