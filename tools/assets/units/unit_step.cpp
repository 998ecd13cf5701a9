/*
 * Reads unit sources while jobs are being added, but leaves model building and painting to the
 * function each job carries. That function fills an Outputs map keyed by path, drawing on one
 * Model so that the model file, template and pictures agree. A source without a sitting yields
 * only the first two.
 */
#include "assets/units/unit_step.h"

#include "assets/builder.h"
#include "assets/model/gltf_writer.h"
#include "assets/units/portraits.h"

namespace kv::art {
namespace {

void MakeUnit(const UnitSource& source, const UnitVariant& variant, Outputs& outputs) {
  const Model model = BuildModel(source.body, variant.recolours);
  const std::string modelPath = fmt::format("Models/{}/{}", variant.type, variant.name);
  // A hero's template carries the number of its skin.
  const char* skin = variant.type == "Hero" ? "_1" : "";
  outputs[modelPath + ".glb"] = WriteGltf(variant.name, model);
  outputs[fmt::format("Prefabs/{}/{}{}.json", variant.type, variant.name, skin)] =
      UnitTemplate(variant, model, modelPath);

  if (!source.sitting) return;
  const Sitting& sitting = *source.sitting;
  outputs[fmt::format("Icon/Hero/{}.png", sitting.code)] = PaintMedallion(model, sitting).Png();
  outputs[fmt::format("Icon/Hero/p{}.png", sitting.code)] = PaintCard(model, sitting).Png();
  outputs[fmt::format("Icon/Hero/s{}.png", sitting.code)] = PaintStone(model, sitting).Png();
}

const Step step(AddUnits);

}  // namespace

void AddUnits(Builder& builder) {
  for (const std::filesystem::path& file : builder.Sources("art/units")) {
    if (file.extension() != ".model") continue;
    // The lambda below copies this pointer and its variant, so the jobs of one source share it and
    // both outlive the loop.
    const auto source = std::make_shared<const UnitSource>(ReadUnitSource(file));
    // Without this check such a file would add no job and go unnoticed.
    if (source->variants.empty()) throw SourceError(file, "names no unit");
    for (const UnitVariant& variant : source->variants) {
      builder.Add({"unit " + variant.name, source->files,
                   [source, variant](Outputs& outputs) { MakeUnit(*source, variant, outputs); }});
    }
  }
}

}  // namespace kv::art
