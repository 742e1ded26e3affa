#pragma once

#include "platform/core/Object.hpp"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace trx {

/// Triangles in GPU buffers, for a display object with a ShaderProgram of its own. Vertices are floats, so keep their
/// coordinates near the object's origin.
class Mesh : public Object {
public:
    /// Each stream is one buffer of interleaved attributes, given by their numbers of floats. Attributes take the
    /// locations 0, 1, 2 … in that order: `{{2, 2}, {1}}` is a vec2 and a vec2 in stream 0, and a float in stream 1.
    explicit Mesh(const std::vector<std::vector<int>>& streams);

    void setVertices(int stream, std::span<const float> values);
    void setIndices(std::span<const std::uint16_t> indices);

    unsigned handle() const { return _vertexArray; }

protected:
    void onDispose() override;

private:
    unsigned _vertexArray = 0;
    unsigned _indexBuffer = 0;
    std::vector<unsigned> _vertexBuffers;
};

}  // namespace trx
