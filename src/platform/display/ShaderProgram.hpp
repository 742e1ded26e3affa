#pragma once

#include "platform/core/Object.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace trx {

/// A GLSL ES 3.00 program. Sources come without the version line and the precision.
///
/// The renderer fills these uniforms where a program has them: `mat3 transform`, from the object's space to
/// (x, y, w) of clip space; `float alpha`; `sampler2D image`. Colours are premultiplied.
class ShaderProgram : public Object {
public:
    /// The program of that name, compiled on first use. Throws a StateError with the compiler's words.
    static ShaderProgram& named(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    /// The same for a filter's pass: the fragment source gets `in vec2 uv` and `uniform sampler2D image`, and writes
    /// `out vec4 result`, none of which it declares.
    static ShaderProgram& forPictures(std::string_view name, std::string_view fragmentSource);

    /// Links from a binary kept by an earlier game where the driver takes it, else compiles and keeps one. A game in a
    /// window keeps them in the user's cache folder; headless, none are kept unless keepBinariesIn names a folder.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    /// Where to keep linked programs from now on; an empty path keeps none.
    static void keepBinariesIn(std::string folder);

    /// Sets a float, vec2, vec3, vec4, mat3 or mat4, by the number of values; matrices go column by column. The values
    /// become part of the picture's fingerprint (Renderer::fingerprint).
    void setUniform(const char* uniform, std::initializer_list<double> values);
    /// The same, for values that the caller has made part of the fingerprint in another way.
    void setUniformUnnoted(const char* uniform, std::initializer_list<double> values);
    /// Makes it the program that draws; only for drawing, since its first draw ends its trial (linked from a kept
    /// binary, it is on trial until then).
    void use() const;
    /// As named in its errors.
    const std::string& name() const { return _name; }

protected:
    void onDispose() override;

private:
    void endTrial() const;

    std::string _name;
    unsigned _handle = 0;
    mutable bool _onTrial = false;
};

}  // namespace trx
