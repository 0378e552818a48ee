#pragma once
// What --stats prints when the desktop game exits: the main thread's CPU time
// per frame for the update and the draw submission (percentiles), the frame
// rate the window reached, the start-up time to the first frame on screen and
// the process's peak resident memory.
#include <string>
#include <vector>

class FrameStats {
public:
    // One frame: CPU seconds of the main thread spent in the world's frame,
    // and real seconds since the previous frame began.
    void AddFrame(double cpuSeconds, double intervalSeconds);
    // Real seconds from the start of the process to the first frame shown.
    void SetStartup(double seconds) { startupSeconds = seconds; }
    // The report, a few lines; `peakKb` is the peak resident memory (-1 unknown).
    std::string Report(long peakKb) const;

private:
    std::vector<double> cpu;
    std::vector<double> intervals;
    double startupSeconds = -1;
};

// The nearest-rank percentile `p` (0..100) of `values`; 0 for none.
double Percentile(std::vector<double> values, double p);
// VmHWM of this process from /proc/self/status, in kB; -1 when it cannot be read.
long PeakResidentKb();
// Seconds of CPU time the calling thread has used.
double ThreadCpuSeconds();
// Real seconds since the process started (to the kernel's clock tick, 10 ms); -1 when unknown.
double ProcessAgeSeconds();
