// A test that may put data files of its own in front of the shipped ones.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "foundation/tables/data_file.h"
#include "foundation/tables/security.h"
#include "support/temp_folder.h"

namespace kv {

class DataTest : public testing::Test {
 protected:
  DataTest() {
    Runtime::Reset();
    Resources::Mount(folder.Path());
  }
  ~DataTest() override { Runtime::Reset(); }

  void WriteRaw(std::string_view name, std::string_view bytes) const {
    folder.Write(DataFile::Path(name) + ".txt", bytes);
  }
  void WriteData(std::string_view name, std::string_view content) const {
    WriteRaw(name, Security::Seal(content));
  }

  static void RunFor(float seconds) {
    Runtime::BeginFrame(seconds);
    Runtime::UpdateObjects();
    Runtime::EndFrame();
  }

  TempFolder folder;
};

}  // namespace kv
