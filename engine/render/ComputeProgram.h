#pragma once
// Compute programs run on the CPU exactly as a GPU would index them: a
// dispatch of (gx, gy, gz) thread groups runs each kernel thread once, with
// the thread id group * groupSize + local id, groups and threads in x-fastest
// order. Kernels are C++ functions registered under a program name; a
// ComputeProgram asset names its program and holds the values set on it.
//
//   assets/resources/Compute/Noise.json   {"program": "Noise"}
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

// Elements of 4 bytes (floats), as a kernel reads and writes them. Copies
// share the elements, so a program keeps what is bound to it alive.
class ComputeBuffer {
public:
    explicit ComputeBuffer(int count)
        : data(std::make_shared<std::vector<float>>(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f)) {}
    int Count() const { return static_cast<int>(data->size()); }
    std::vector<float>& Data() const { return *data; }
    void GetData(std::vector<float>& out) const { out = *data; }

private:
    std::shared_ptr<std::vector<float>> data;
};

struct ComputeThreadId {
    int x = 0, y = 0, z = 0;
};

// The values a running kernel sees: floats by name and its bound buffers.
class ComputeArgs {
public:
    // 0 for a float never set.
    float Float(const std::string& name) const;
    // nullptr for a buffer never bound.
    const ComputeBuffer* Buffer(const std::string& name) const;

private:
    friend class ComputeProgram;
    const std::map<std::string, float>* floats = nullptr;
    const std::map<std::string, ComputeBuffer>* buffers = nullptr;
};

struct ComputeKernel {
    std::string name;
    // Threads per group (the kernel's numthreads).
    ComputeThreadId groupSize{8, 8, 8};
    std::function<void(const ComputeThreadId&, const ComputeArgs&)> run;
};

// Programs register from static initialisers; a later registration of a name replaces it.
bool RegisterComputeProgram(const std::string& program, std::vector<ComputeKernel> kernels);

class ComputeProgram : public Asset {
public:
    // The registered program this asset runs.
    std::string program;

    // -1 when the program has no kernel of that name.
    int FindKernel(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetBuffer(int kernel, const std::string& name, const ComputeBuffer& buffer);
    // An unknown program or kernel is one log line and runs nothing.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);
    // The thread groups of the latest dispatch that ran.
    ComputeThreadId LastDispatchGroups() const { return lastGroups; }

private:
    const ComputeKernel* Kernel(int index) const;

    std::map<std::string, float> floats;
    std::map<int, std::map<std::string, ComputeBuffer>> buffers;
    ComputeThreadId lastGroups;
};

}  // namespace engine
