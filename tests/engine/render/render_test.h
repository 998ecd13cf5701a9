// An engine that draws off screen or not at all, and a model small enough to reason about.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/template.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace kv {

// Starts an engine as each test is constructed, headless unless told otherwise, and mounts a
// temporary folder as its resources. Tests write JSON or glTF into that folder, instantiate
// objects from it and advance time by hand with Step. At the end TearDown compares the log's error
// count with expectedErrors, so a test that provokes an error on purpose has to raise that number
// first.
class RenderTest : public testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  explicit RenderTest(bool headless = true) { Start(headless); }

  void TearDown() override { EXPECT_EQ(Log::ErrorCount(), expectedErrors) << Log::LastError(); }

  // Can be called again within a test to change mode or size: a magnification of 2 gives 640 x
  // 360. The old engine is reset first, because plain assignment would start the new one while the
  // old still lived.
  void Start(bool headless, int magnification = 1) {
    engine.reset();
    EngineOptions options;
    options.headless = headless;
    options.offscreen = options.drawOnDemand = true;
    options.width = kWidth * magnification;
    options.height = kHeight * magnification;
    engine = Engine::Start(options);
    Resources::Mount(files.Path());
  }

  GameObject& Make(std::string_view json) {
    const std::string name = "Made" + std::to_string(madeCount++);
    files.Write(name + ".json", json);
    return *Instantiate(name);
  }

  // Twenty default frames make one second, the length of each clip in the slider model. Zero or
  // fewer frames do nothing.
  void Step(int frames = 1, float seconds = 0.05f) {
    while (frames-- > 0) engine->Step(seconds);
  }

  // "Slider": one triangle with a corner at x = 1 of the file, on one joint. "Idle" holds it, and
  // "Run" and "Attack1" raise it from y = 0 to y = 10; each takes a second.
  void WriteSliderModel(const std::string& name = "Slider", std::string_view from = {},
                        std::string_view to = {}) const {
    const float numbers[] = {0,
                             0,
                             0,
                             1,
                             0,
                             0,
                             0,
                             1,
                             0,
                             /* times */ 0,
                             1,
                             /* raised */ 0,
                             0,
                             0,
                             0,
                             10,
                             0,
                             /* held */ 0,
                             0,
                             0,
                             0,
                             0,
                             0};
    // The length is passed along because the floats contain zero bytes, at which a plain C string
    // would end.
    files.Write("slider.bin", {reinterpret_cast<const char*>(numbers), sizeof numbers});
    // The accessors cut the 23 floats (92 bytes) into corners at byte 0, times at 36 (9 floats),
    // the raised track at 44 (11) and the held track at 68 (17). A change to the array must move
    // these offsets and both byteLengths.
    std::string text = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
      "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
      "buffers": [{"uri": "slider.bin", "byteLength": 92}],
      "bufferViews": [{"buffer": 0, "byteLength": 92}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
        {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 36},
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 44},
        {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 68}],
      "animations": [
        {"name": "Idle", "samplers": [{"input": 1, "output": 3}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
        {"name": "Run", "samplers": [{"input": 1, "output": 2}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
        {"name": "Attack1", "samplers": [{"input": 1, "output": 2}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";
    // Only the first occurrence of "from" is replaced, and it must occur: otherwise find gives
    // npos and replace throws.
    if (!from.empty()) text.replace(text.find(from), from.size(), to);
    files.Write(name + ".gltf", text);
  }

  // Declared before the engine, so destroyed after it: the folder outlasts the engine that mounts
  // it.
  TempFolder files;
  std::unique_ptr<Engine> engine;
  int expectedErrors = 0;

 private:
  int madeCount = 0;
};

class DrawingTest : public RenderTest {
 protected:
  DrawingTest() : RenderTest(false) {}
};

}  // namespace kv
