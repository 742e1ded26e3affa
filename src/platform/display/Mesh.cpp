/*
 * Lays out a vertex array once and then only refills its buffers. The constructor ties each
 * stream's buffer to its attributes. The setters replace a buffer's whole content, and disposal
 * frees all the names.
 */
#include "platform/display/Mesh.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/Renderer.hpp"

#include <GLES3/gl3.h>

#include <numeric>

namespace trx {

Mesh::Mesh(const std::vector<std::vector<int>>& streams) {
    glGenVertexArrays(1, &_vertexArray);
    if (_vertexArray == 0) throw StateError("[Mesh] there is no graphics context");
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array must be bound already, since it is what remembers the index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    GLuint location = 0;
    for (const auto& attributes : streams) {
        glGenBuffers(1, &_vertexBuffers.emplace_back());
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers.back());
        // For {2, 2} the stride is 16 bytes and the second attribute starts at byte 8.
        const auto stride =
            static_cast<GLsizei>(std::accumulate(attributes.begin(), attributes.end(), 0) * sizeof(float));
        std::size_t offset = 0;
        for (const int floats : attributes) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset));
            offset += static_cast<std::size_t>(floats) * sizeof(float);
        }
    }
}

void Mesh::setVertices(int stream, std::span<const float> values) {
    Renderer::getInstance().noteContentChange();
    // An unknown stream throws here; a negative one becomes a huge index and throws too.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffers.at(static_cast<std::size_t>(stream)));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), GL_DYNAMIC_DRAW);
}

void Mesh::setIndices(std::span<const std::uint16_t> indices) {
    Renderer::getInstance().noteContentChange();
    // Binding an index buffer belongs to the vertex array, so without this line the upload would
    // go to whichever mesh or batch was bound last.
    glBindVertexArray(_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void Mesh::onDispose() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(static_cast<GLsizei>(_vertexBuffers.size()), _vertexBuffers.data());
    _vertexArray = 0;
}

}  // namespace trx
