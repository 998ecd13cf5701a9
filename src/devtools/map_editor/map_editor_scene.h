// The map editor's scene: it loads the map, moves the brush with the held pointer, and ties the
// brush's settings to text fields.
#pragma once

#include "engine/core/component.h"

namespace kv {

class InputField;
class VexTileBrusher;

class MapEditorScene final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void BindNumber(InputField& field, int& number);

  VexTileBrusher* brusher = nullptr;
  InputField* fileNameField = nullptr;
  InputField* codeField = nullptr;
  InputField* columnsField = nullptr;
  InputField* rowsField = nullptr;
  bool isDragging = false;
};

}  // namespace kv
