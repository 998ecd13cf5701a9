// Reads glTF 2.0 into a Model. The format is right-handed and its colours are linear, so everything
// is mirrored in x and colours are turned into those of the screen.
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/model.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kv {
namespace {

// This matrix is its own inverse, so kMirror * A * kMirror is A expressed in the mirrored axes,
// and a mirrored parent times a mirrored child is still their mirrored product.
const Mat4 kMirror(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);

Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring in x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vec4 MirroredRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
Mat4 Mirrored(const Mat4& matrix) { return kMirror * matrix * kMirror; }

// This is the sRGB curve with its straight part near black; alpha is no light level and stays
// linear. A linear 0.5 becomes 1.055 * 0.749 - 0.055, about 0.735.
Color32 ToScreenColor(Vec4 linear) {
  const auto encode = [](float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
  };
  return Color32::From({encode(linear.r), encode(linear.g), encode(linear.b), linear.a});
}

// Faults are thrown within this file, and Model::Decode turns them into its error.
void Require(bool holds, const char* fault) {
  // The exception copies the text, so callers may pass the c_str() of a temporary string.
  if (!holds) throw std::runtime_error(fault);
}

template <class T>
const T& Item(const std::vector<T>& items, int index) {
  // Indices come straight from the file, and tinygltf marks an absent one with -1, so both ends
  // are checked. Some callers drop the result and want just this check.
  Require(index >= 0 && index < std::ssize(items), "it refers to something that it does not hold");
  return items[index];
}

template <class T>
float NumberAt(const unsigned char* bytes, bool normalized) {
  T value;
  // The bytes may lie at any alignment, so they are copied rather than read through a cast
  // pointer.
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  // A normalized integer is a fraction of its type's largest value: the unsigned byte 51 reads as
  // 51 / 255 = 0.2.
  return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float NumberAt(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return NumberAt<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return NumberAt<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return NumberAt<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return NumberAt<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return NumberAt<uint32_t>(bytes, false);
    default: return NumberAt<float>(bytes, false);
  }
}

Model::BonePose RestPose(const tinygltf::Node& node) {
  Model::BonePose pose;
  // tinygltf leaves absent parts empty, so the sizes tell what the node holds. What it lacks keeps
  // the default of BonePose.
  if (node.matrix.size() == 16) {
    const Mat4 matrix = Mirrored(Mat4(glm::make_mat4(node.matrix.data())));
    pose.position = matrix[3];
    pose.scale = {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
    // Lengths lose the sign of a matrix that mirrors, so it is put on x. The rotation comes from
    // the z and y columns, which that sign does not touch.
    if (glm::determinant(matrix) < 0) pose.scale.x = -pose.scale.x;
    pose.rotation = LookRotation(matrix[2], matrix[1]);
  }
  if (node.translation.size() == 3) {
    pose.position = Mirrored(Vec3(glm::make_vec3(node.translation.data())));
  }
  if (node.rotation.size() == 4) {
    const Vec4 rotation = MirroredRotation(glm::make_vec4(node.rotation.data()));
    // The file stores w last, while the rotation takes it first.
    pose.rotation = {rotation.w, rotation.x, rotation.y, rotation.z};
  }
  // Scale acts along the axes themselves, so mirroring leaves it unchanged.
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  return pose;
}

// Keeps an image's file as it is, for Texture to decode when it is needed.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
  // tinygltf's own loader would put pixels in this field. Here it holds the encoded file, which
  // TextureOf passes to Texture::Decode.
  image->image.assign(bytes, bytes + size);
  return true;
}

// Read runs once on a fresh model: the scene's nodes become bones, their meshes become joints and
// sections of one shared mesh, and the animations become clips. The constructor's arguments are
// kept by reference and must outlive the reader.
class GltfReader {
 public:
  GltfReader(const ResourceFile& file, const tinygltf::Model& gltf, Model& model)
      : file(file), gltf(gltf), model(model), boneOfNode(gltf.nodes.size(), -1) {}

  void Read() {
    // Without a default scene the index is -1 and the first scene is taken; a file with no scenes
    // is refused.
    const std::vector<int>& roots = Item(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes;
    for (const int root : roots) AddBone(root, -1, 0);
    // The whole tree must be in place by now, because a skin may name a node anywhere in it.
    for (size_t bone = 0; bone < nodeOfBone.size(); ++bone) AddMesh(static_cast<int>(bone));
    for (const tinygltf::Animation& animation : gltf.animations) AddClip(animation);
    Require(!mesh.indices.empty(), "it holds no triangles");
    // Skins and unskinned meshes both add joints, so the count is known only after the meshes are
    // read.
    Require(model.joints.size() <= Shader::kMaxJoints, "it has more joints than can be drawn");
    mesh.name = file.path;
    mesh.Apply();
  }

 private:
  // Bounds the recursion of AddBone: depths 0 to 255 pass.
  static constexpr int kDeepestTree = 256;

  // Four numbers at a time; a matrix takes four entries. What is left out reads as (0, 0, 0, 1).
  std::vector<Vec4> ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = Item(gltf.accessors, index);
    const tinygltf::BufferView& view = Item(gltf.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = Item(gltf.buffers, view.buffer).data;
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    // tinygltf gives -1 for a type or stride that it cannot make out, which must not enter the
    // sums below.
    Require(numberSize > 0 && numbers > 0 && stride > 0 && !accessor.sparse.isSparse,
            "an accessor has a form that is not supported");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // Each part is compared with the buffer first, so that a huge offset or count cannot wrap the
    // sum round. The last element needs no full stride: three positions of 12 bytes at a stride of
    // 16 take 2 * 16 + 12 = 44 bytes.
    Require(accessor.count > 0 &&
                std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= bytes.size() &&
                start + (accessor.count - 1) * stride + numbers * numberSize <= bytes.size(),
            "an accessor reaches beyond its buffer");

    std::vector<Vec4> values;
    for (size_t element = 0; element < accessor.count; ++element) {
      for (int number = 0; number < numbers; ++number) {
        // The 16 numbers of a matrix give four entries, one per column. A colour of three numbers
        // keeps w at 1 and so is opaque.
        if (number % 4 == 0) values.emplace_back(0, 0, 0, 1);
        const float value =
            NumberAt(&bytes[start + element * stride + number * numberSize], accessor);
        // A NaN would break the sorting of weights, and converting one to an integer is undefined.
        Require(std::isfinite(value), "it holds a number that is not finite");
        values.back()[number % 4] = value;
      }
    }
    return values;
  }

  std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name,
                                  size_t count, Vec4 fallback) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) return std::vector(count, fallback);
    std::vector<Vec4> values = ReadAccessor(found->second);
    Require(values.size() == count, "a mesh's attributes differ in length");
    return values;
  }

  void AddBone(int nodeIndex, int parent, int depth) {
    const tinygltf::Node& node = Item(gltf.nodes, nodeIndex);
    // A node that already has a bone was reached twice, through a second parent or a cycle. Its
    // bone is recorded before its children are visited, so a cycle ends at the first repeat.
    Require(boneOfNode[nodeIndex] < 0 && depth < kDeepestTree, "its nodes do not form a tree");
    const int bone = boneOfNode[nodeIndex] = static_cast<int>(model.bones.size());
    nodeOfBone.push_back(nodeIndex);
    model.bones.push_back({parent, RestPose(node)});
    const Mat4 local = model.bones.back().rest.Matrix();
    // Parents are added before their children, so the parent's entry is already there. Entries are
    // numbered like the bones.
    restToModel.push_back(parent < 0 ? local : restToModel[parent] * local);
    for (const int child : node.children) AddBone(child, bone, depth + 1);
  }

  int BoneOf(int node) const {
    // Nodes outside the chosen scene still hold -1 from the constructor.
    Require(Item(boneOfNode, node) >= 0, "a joint is not part of its scene");
    return boneOfNode[node];
  }

  // The number of the skin's first joint among the model's.
  int AddSkin(int index) {
    // An existing entry is kept, so nodes with the same skin share its joints. A new one gets the
    // joint count from before its own are added.
    const auto [entry, isNew] = firstJointOfSkin.emplace(index, model.joints.size());
    if (!isNew) return entry->second;

    const tinygltf::Skin& skin = Item(gltf.skins, index);
    std::vector<Vec4> columns;
    if (skin.inverseBindMatrices >= 0) columns = ReadAccessor(skin.inverseBindMatrices);
    for (int joint = 0; joint < std::ssize(skin.joints); ++joint) {
      Mat4 inverseBind(1);
      for (int column = 0; column < 4 && !columns.empty(); ++column) {
        // Joint 2 takes columns 8 to 11, and a list that is too short is refused. With no matrices
        // at all the identity stands, as glTF defines.
        inverseBind[column] = Item(columns, joint * 4 + column);
      }
      model.joints.push_back({BoneOf(skin.joints[joint]), Mirrored(inverseBind)});
    }
    return entry->second;
  }

  // In a model that moves, a mesh with no skin gets a joint of its own that follows its node.
  void AddMesh(int bone) {
    const tinygltf::Node& node = gltf.nodes[nodeOfBone[bone]];
    if (node.mesh < 0) return;
    const bool skinned = node.skin >= 0;
    // With no skin this is the number of the joint that may be pushed below, so it has to be taken
    // before the push.
    const int firstJoint = skinned ? AddSkin(node.skin) : static_cast<int>(model.joints.size());
    if (!skinned && (!gltf.animations.empty() || !gltf.skins.empty())) {
      // The vertices are stored in the model's space, so the inverse first takes them back to the
      // node's. In the rest pose it cancels the bone's matrix.
      model.joints.push_back({bone, glm::inverse(restToModel[bone])});
    }
    for (const tinygltf::Primitive& primitive : Item(gltf.meshes, node.mesh).primitives) {
      // A mode of -1 was not given, which in glTF means triangles.
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) continue;
      // glTF places a skinned mesh by its joints alone and ignores the transform of its node.
      const Mat4 toModel = skinned ? Mat4(1) : restToModel[bone];
      std::vector<MeshVertex> vertices = ReadVertices(primitive, toModel);
      BindToJoints(primitive, vertices, firstJoint, skinned);
      // Front faces are counterclockwise in glTF and clockwise in ApplyState, so triangles are
      // normally turned round. A node that mirrors its mesh has already done that, and Mirrored
      // keeps the determinant's sign.
      AddSection(primitive, std::move(vertices), glm::determinant(toModel) > 0);
    }
  }

  std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive, const Mat4& toModel) {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
    const size_t count = positions.size();
    const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL", count, Vec4(0));
    const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0", count, Vec4(0));
    const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0", count, Vec4(1));
    const std::vector<double>& factor = Surface(primitive).baseColorFactor;
    const Vec4 tint = factor.size() == 4 ? Vec4(glm::make_vec4(factor.data())) : Vec4(1);
    // The inverse transpose keeps normals upright under uneven scale: stretching x by 2 turns (1,
    // 1, 0) into (0.5, 1, 0) before normalizing.
    const glm::mat3 normalToModel = glm::transpose(glm::inverse(glm::mat3(toModel)));

    std::vector<MeshVertex> vertices(count);
    for (size_t index = 0; index < count; ++index) {
      vertices[index].position = toModel * Vec4(Mirrored(Vec3(positions[index])), 1);
      vertices[index].normal = Normalized(normalToModel * Mirrored(Vec3(normals[index])));
      // glTF counts v from the top of the image, so 0.25 becomes 0.75.
      vertices[index].uv = {uvs[index].x, 1 - uvs[index].y};
      // Both factors are linear, so they are multiplied before the curve is applied.
      vertices[index].color = ToScreenColor(colors[index] * tint);
    }
    return vertices;
  }

  void BindToJoints(const tinygltf::Primitive& primitive, std::vector<MeshVertex>& vertices,
                    int firstJoint, bool skinned) {
    for (MeshVertex& vertex : vertices) vertex.joints.fill(static_cast<uint8_t>(firstJoint));
    if (!skinned) return;

    const size_t count = vertices.size();
    const std::vector<Vec4> joints = ReadAttribute(primitive, "JOINTS_0", count, Vec4(0));
    const std::vector<Vec4> weights = ReadAttribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
    for (size_t index = 0; index < count; ++index) {
      std::array slots = {0, 1, 2, 3};
      // Ranks the slots by weight, heaviest first: weights of 0.1, 0.6, 0.3 and 0 give slots 1, 2,
      // 0, 3.
      std::ranges::sort(slots, std::greater(), [&](int slot) { return weights[index][slot]; });
      MeshVertex& vertex = vertices[index];
      for (int rank = 0; rank < 4; ++rank) {
        // The cap keeps the conversion to an integer in range; a joint that large then fails the
        // check below.
        const int joint = firstJoint + ToInt(std::min(joints[index][slots[rank]], 1e6f));
        Item(model.joints, joint);
        vertex.joints[rank] = static_cast<uint8_t>(joint);
        if (rank == 0) continue;
        // The heaviest takes what the others leave, so that rounding never changes the sum.
        const auto share = static_cast<uint8_t>(Clamp01(weights[index][slots[rank]]) * 255 + 0.5f);
        // The minimum keeps the unsigned weights[0] from wrapping below zero. Weights of 0.5,
        // 0.25, 0.25 and 0 give shares of 64, 64 and 0, so it gives up 128.
        vertex.weights[rank] = std::min(share, vertex.weights[0]);
        vertex.weights[0] -= vertex.weights[rank];
        // A share that rounds to 0 does not count: 0.001 * 255 + 0.5 is cut to 0.
        if (share > 0) model.jointsPerVertex = 4;
      }
    }
  }

  void AddSection(const tinygltf::Primitive& primitive, std::vector<MeshVertex> vertices,
                  bool reverseWinding) {
    Mesh part;
    part.indices.resize(vertices.size());
    // A primitive without indices uses its vertices in order.
    std::iota(part.indices.begin(), part.indices.end(), 0);
    if (primitive.indices >= 0) {
      part.indices.clear();
      for (const Vec4& index : ReadAccessor(primitive.indices)) {
        Item(vertices, ToInt(index.x));
        part.indices.push_back(ToInt(index.x));
      }
    }
    // Drops an unfinished triangle at the end: 8 indices become 6.
    part.indices.resize(part.indices.size() / 3 * 3);
    for (size_t first = 0; reverseWinding && first < part.indices.size(); first += 3) {
      std::swap(part.indices[first + 1], part.indices[first + 2]);
    }

    if (primitive.attributes.contains("NORMAL")) {
      part.vertices = std::move(vertices);
    } else {
      // Without normals each corner gets a vertex of its own, so that neighbouring triangles share
      // none and come out flat, as glTF asks.
      for (const uint32_t index : part.indices) part.vertices.push_back(vertices[index]);
      std::iota(part.indices.begin(), part.indices.end(), 0);
      part.RecalculateNormals();
    }

    mesh.sections.push_back({mesh.indices.size(), part.indices.size(), TextureOf(primitive), {}});
    // Taken before the part's vertices are added: after 100 earlier ones, its index 2 becomes 102.
    const auto firstVertex = static_cast<uint32_t>(mesh.vertices.size());
    for (const uint32_t index : part.indices) mesh.indices.push_back(firstVertex + index);
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
  }

  const tinygltf::PbrMetallicRoughness& Surface(const tinygltf::Primitive& primitive) const {
    // Static, because a reference to it is returned.
    static const tinygltf::PbrMetallicRoughness kPlain;
    if (primitive.material < 0) return kPlain;
    return Item(gltf.materials, primitive.material).pbrMetallicRoughness;
  }

  std::shared_ptr<Texture> TextureOf(const tinygltf::Primitive& primitive) {
    const int index = Surface(primitive).baseColorTexture.index;
    if (index < 0) return nullptr;
    // The entry starts out null and is filled below, so primitives with the same texture index
    // share one Texture.
    std::shared_ptr<Texture>& texture = textures[index];
    if (texture) return texture;

    const tinygltf::Texture& source = Item(gltf.textures, index);
    const std::vector<unsigned char>& bytes = Item(gltf.images, source.source).image;
    std::string error;
    texture = Texture::Decode({file.path, file.file, {bytes.begin(), bytes.end()}}, error);
    Require(texture != nullptr, error.c_str());
    // Repeating is glTF's default when there is no sampler. Only the horizontal mode is looked at,
    // and it serves for both directions.
    texture->SetRepeats(source.sampler < 0 || Item(gltf.samplers, source.sampler).wrapS !=
                                                  TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE);
    return texture;
  }

  void AddClip(const tinygltf::Animation& animation) {
    using Part = SkeletalClip::Part;
    static const std::map<std::string, Part> kParts = {
        {"translation", Part::Position}, {"rotation", Part::Rotation}, {"scale", Part::Scale}};

    SkeletalClip& clip = model.clips.emplace_back();
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& source : animation.channels) {
      const auto part = kParts.find(source.target_path);
      // Paths without a counterpart, such as morph weights, are passed over.
      if (part == kParts.end()) continue;
      clip.channels.push_back(ReadChannel(Item(animation.samplers, source.sampler), part->second));
      clip.channels.back().bone = BoneOf(source.target_node);
      // There is at least one time, as ReadAccessor refuses an empty accessor, and the last is the
      // greatest, as ReadChannel checks their order.
      clip.length = std::max(clip.length, clip.channels.back().times.back());
    }
  }

  SkeletalClip::Channel ReadChannel(const tinygltf::AnimationSampler& sampler,
                                    SkeletalClip::Part part) const {
    SkeletalClip::Channel channel;
    channel.part = part;
    channel.stepped = sampler.interpolation == "STEP";
    // Of a spline only the points are used, each of which stands between its two tangents.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    const std::vector<Vec4> values = ReadAccessor(sampler.output);
    for (const Vec4& time : ReadAccessor(sampler.input)) {
      const auto key = static_cast<int>(channel.times.size());
      // A spline stores an in-tangent, a point and an out-tangent per key, so the point of key 2
      // is entry 7.
      Vec4 value = Item(values, spline ? key * 3 + 1 : key);
      if (part == SkeletalClip::Part::Position) value.x = -value.x;
      if (part == SkeletalClip::Part::Rotation) value = MirroredRotation(value);
      channel.times.push_back(time.x);
      channel.values.push_back(value);
    }
    Require(std::ranges::is_sorted(channel.times), "a clip's times are out of order");
    return channel;
  }

  const ResourceFile& file;
  const tinygltf::Model& gltf;
  Model& model;
  // Initialized from model, so it must stay declared after it.
  Mesh& mesh = *model.mesh;
  std::vector<int> boneOfNode;
  std::vector<int> nodeOfBone;
  std::vector<Mat4> restToModel;
  std::map<int, int> firstJointOfSkin;
  std::map<int, std::shared_ptr<Texture>> textures;
};

tinygltf::Model Parse(const ResourceFile& file) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepImageBytes, nullptr);
  tinygltf::Model gltf;
  std::string error;
  std::string warning;
  // Buffers and images in files of their own are looked up from this folder.
  const std::string folder = file.file.parent_path().string();
  const auto size = static_cast<unsigned>(file.bytes.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
  const bool parsed =
      file.file.extension() == ".glb"
          ? parser.LoadBinaryFromMemory(&gltf, &error, &warning, bytes, size, folder)
          : parser.LoadASCIIFromString(&gltf, &error, &warning, file.bytes.data(), size, folder);
  // Only the first line of the parser's errors is kept.
  Require(parsed, error.substr(0, error.find('\n')).c_str());
  return gltf;
}

}  // namespace

std::shared_ptr<Model> Model::Decode(const ResourceFile& file, std::string& error) {
  try {
    const auto model = std::make_shared<Model>();
    // The parsed file is a temporary that lives to the end of this statement, so Read has to be
    // called within it.
    GltfReader(file, Parse(file), *model).Read();
    model->FindJointBounds();
    return model;
  } catch (const std::exception& fault) {
    error = fmt::format("not a usable model: {}", fault.what());
    return nullptr;
  }
}

}  // namespace kv
