/*
 * Sets up SDL without a visible window and turns what the renderer draws into textures that tests
 * can read. The constructor opens the context first, as the renderer needs it, then resets the
 * screen's size, which tests change, and builds the camera.
 */
#include "tests/engine/render/picture_test.h"

#include <SDL.h>

#include "engine/render/screen.h"

namespace tessera {
namespace {

/// One context serves all tests of the process.
SDL_GLContext OpenContext() {
    // The driver is chosen during initialization, so the hint must come before it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const SDL_GLContext context = SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL));
    // A window that could not be made ends up here too, as there is no context without one.
    if (!context) throw Error("no drawing context: {}", SDL_GetError());
    return context;
}

}  // namespace

PictureTest::PictureTest() {
    [[maybe_unused]] static const SDL_GLContext context = OpenContext();
    renderer = std::make_unique<Renderer>();
    Screen::SetSize({64, 64});
    camera = Build(R"({"components": {"Camera": {"fieldOfView": 90, "background": "#0000ff"}}})")->Get<Camera>();
}

Ref<Object> PictureTest::AddQuad(Vec3 position, std::string_view material, float size) {
    // The material goes in as raw JSON, either an object or a name in its own quotes.
    const Ref<Object> quad = Build(fmt::format(
        R"({{"components": {{"MeshFilter": {{"mesh": "quad"}}, "MeshRenderer": {{"material": {}}}}}}})", material));
    quad->transform().SetPosition(position);
    quad->transform().SetLocalScale(Vec3(size));
    return quad;
}

Shared<Texture> PictureTest::Picture() {
    renderer->Draw();
    const auto picture = std::make_shared<Texture>();
    picture->SetBytes(renderer->size(), renderer->ReadPixels());
    return picture;
}

}  // namespace tessera
