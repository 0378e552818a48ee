/*
 * Keeps one table of kernels by program name for the whole process and runs them on the calling
 * thread. Registration fills the table, and an asset looks its program up by name on each call.
 * The index that FindKernel returns is the one SetBuffer and Dispatch take. Floats are shared by
 * the asset's kernels, while buffers are bound per kernel index.
 */
#include "engine/render/ComputeProgram.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace {

// A function-local static is built on first use, so registrations from static initialisers in
// other source files work in whatever order those run.
std::map<std::string, std::vector<ComputeKernel>>& Programs() {
    static std::map<std::string, std::vector<ComputeKernel>> programs;
    return programs;
}

// Dispatch points the args here when a kernel has nothing bound, so ComputeArgs::Buffer can search
// without a null check.
const std::map<std::string, ComputeBuffer> NO_BUFFERS;

}  // namespace

bool RegisterComputeProgram(const std::string& program, std::vector<ComputeKernel> kernels) {
    Programs()[program] = std::move(kernels);
    return true;
}

float ComputeArgs::Float(const std::string& name) const {
    const auto found = floats->find(name);
    return found == floats->end() ? 0.0f : found->second;
}

const ComputeBuffer* ComputeArgs::Buffer(const std::string& name) const {
    const auto found = buffers->find(name);
    return found == buffers->end() ? nullptr : &found->second;
}

int ComputeProgram::FindKernel(const std::string& name) const {
    const auto found = Programs().find(program);
    if (found == Programs().end()) return -1;
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        if (found->second[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void ComputeProgram::SetBuffer(int kernel, const std::string& name, const ComputeBuffer& buffer) {
    // ComputeBuffer has no default constructor, so operator[] on the inner map would not compile.
    buffers[kernel].insert_or_assign(name, buffer);
}

// The pointer leads into the registered vector, so it holds only until that program name is
// registered again.
const ComputeKernel* ComputeProgram::Kernel(int index) const {
    const auto found = Programs().find(program);
    if (found == Programs().end() || index < 0 || index >= static_cast<int>(found->second.size())) return nullptr;
    return &found->second[static_cast<std::size_t>(index)];
}

void ComputeProgram::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const ComputeKernel* k = Kernel(kernel);
    if (!k) {
        Log("compute: program '" + program + "' has no kernel " + std::to_string(kernel));
        return;
    }
    ComputeArgs args;
    args.floats = &floats;
    const auto bound = buffers.find(kernel);
    args.buffers = bound == buffers.end() ? &NO_BUFFERS : &bound->second;
    // Set only once the kernel is found, so a failed dispatch leaves the earlier value in place.
    lastGroups = {groupsX, groupsY, groupsZ};
    const ComputeThreadId size = k->groupSize;
    // On one axis, group 2 with local id 3 and group size 8 gives 2 * 8 + 3 = 19. A zero or
    // negative group count runs nothing.
    for (int gz = 0; gz < groupsZ; ++gz)
        for (int gy = 0; gy < groupsY; ++gy)
            for (int gx = 0; gx < groupsX; ++gx)
                for (int tz = 0; tz < size.z; ++tz)
                    for (int ty = 0; ty < size.y; ++ty)
                        for (int tx = 0; tx < size.x; ++tx) k->run({gx * size.x + tx, gy * size.y + ty, gz * size.z + tz}, args);
}

ENGINE_REGISTER_ASSET(ComputeProgram) { type.Field("program", &ComputeProgram::program); }

}  // namespace engine
