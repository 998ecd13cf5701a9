/*
 * Ties the editor's controls to the brush. The first frame loads the map and fills the text fields
 * from the brush; from then on edits are written back to it, and a held pointer drags its cube
 * over the ground.
 */
#include "devtools/map_editor/map_editor_scene.h"

#include "devtools/map_editor/vex_tile_brusher.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui.h"
#include "foundation/tables/text_parsing.h"

namespace kv {

KV_COMPONENT(MapEditorScene);

void MapEditorScene::Describe(Fields& fields) {
  fields.Reference("brusher", brusher);
  fields.Reference("fileNameField", fileNameField);
  fields.Reference("codeField", codeField);
  fields.Reference("columnsField", columnsField);
  fields.Reference("rowsField", rowsField);
}

void MapEditorScene::OnFirstFrame() {
  brusher->LoadTileMap();
  fileNameField->SetText(brusher->fileName);
  // The name follows each change of the text, while the numbers wait for the end of the editing.
  fileNameField->onValueChanged.Add(this, [this](std::string text) { brusher->fileName = text; });
  BindNumber(*codeField, brusher->code);
  BindNumber(*columnsField, brusher->tileColumnCount);
  BindNumber(*rowsField, brusher->tileRowCount);
}

// A text that is no number changes nothing, and gives way to the number when the editing ends.
void MapEditorScene::BindNumber(InputField& field, int& number) {
  field.SetText(std::to_string(number));
  // The listener keeps references to the field and the number, so both must outlive it.
  field.onEndEdit.Add(brusher, [&field, &number](std::string text) {
    number = TextParsing::ParseNumber<int>(text).value_or(number);
    field.SetText(std::to_string(number));
  });
}

void MapEditorScene::OnFrame() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerDown()) {
    // Decided once, at the press: a drag that starts on a panel or a UI object leaves the brush
    // alone even after sliding off it.
    isDragging = !Gui::HoldsPointer() && !EventSystem::ObjectAt(pointer);
  } else if (!Input::PointerHeld()) {
    isDragging = false;
  }
  if (!isDragging || !brusher->cube || !Camera::Main()) return;

  // The camera looks straight down.
  const Vec3 point = Camera::Main()->ScreenPointToRay(pointer).origin;
  brusher->cube->GetTransform().SetPosition({point.x, 0, point.z});
}

}  // namespace kv
