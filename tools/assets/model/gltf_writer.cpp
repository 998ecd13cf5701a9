/*
 * Builds a glTF scene in memory and returns it as binary bytes. JointSlots picks the joints to
 * write, and its numbers then serve as node indices, as places in the skin and as the joint
 * indices of vertices, which is why the skin goes into a document that has no nodes yet. Vertices
 * are mirrored in x and merged when their stored bytes are equal. Clips are sampled at even steps,
 * thinned to the frames that matter and written as tracks. All of the data goes through
 * AddAccessor into one shared buffer.
 */
#include "assets/model/gltf_writer.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <sstream>

namespace kv::art {
namespace {

// Hit times are multiples of 0.05 s, so each falls on a frame.
constexpr float kFramesPerSecond = 40;
// A frame is dropped when the blend of its neighbours comes this close to it.
constexpr float kFrameTolerance = 0.002f;

// A reflection reverses the way a triangle winds, so whoever mirrors positions must also reverse
// the corners, as AddMesh does.
Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }

// A vertex as it is stored. Equal ones are written once.
struct StoredVertex {
  // AddMesh compares the whole struct byte by byte, so a new member must not bring in padding,
  // whose contents are undefined.
  Vec3 position;
  Vec3 normal;
  glm::u16vec4 colour;  // linear; alpha is how much light it takes
  glm::u8vec4 joints;
  Vec4 weights;
};

StoredVertex Store(const Vertex& vertex, const std::vector<int>& jointSlots) {
  // The clamp keeps each channel within 0 to 1, so that it fits 16 bits once scaled by 65535.
  const Vec3 linear = glm::convertSRGBToLinear(glm::clamp(vertex.paint.rgb, 0.0f, 1.0f));
  StoredVertex stored{Mirrored(vertex.position),
                      Mirrored(vertex.normal),
                      glm::round(Vec4(linear, 1 - vertex.paint.glow) * 65535.0f),
                      {},
                      {}};
  // Without joints the binding stays zero, so it cannot keep two otherwise equal vertices apart.
  if (jointSlots.empty()) return stored;
  const auto& [joint, second, weight] = vertex.binding;
  // A second joint without weight may have slot -1, because JointSlots does not count it. It is
  // stored as 0, which also lets vertices merge that differ only there.
  stored.joints = {jointSlots[joint], weight > 0 ? jointSlots[second] : 0, 0, 0};
  stored.weights = {1 - weight, weight, 0, 0};
  return stored;
}

// Each joint's place in the skin, or -1 for one that moves no vertex.
std::vector<int> JointSlots(const Model& model) {
  const std::vector<Joint>& joints = model.skeleton.joints;
  // Until the numbering below, 0 merely marks a joint as used.
  std::vector<int> slots(joints.size(), -1);
  if (joints.empty()) return slots;
  for (const Triangle& triangle : model.mesh.triangles) {
    for (const Vertex& vertex : triangle) {
      const Binding& binding = vertex.binding;
      for (int joint : {binding.joint, binding.secondWeight > 0 ? binding.second : -1}) {
        // Walks up to the root, so a used joint brings all its ancestors. AddSkin relies on this
        // when it looks up a parent's slot.
        for (; joint >= 0; joint = joints[joint].parent) slots[joint] = 0;
      }
    }
  }
  int next = 0;
  // Numbers the used joints in skeleton order: marks of (0, -1, 0, 0) become slots (0, -1, 1, 2).
  // Parents stand before their children in the skeleton, so they get lower slots.
  for (int& slot : slots) {
    if (slot == 0) slot = next++;
  }
  return slots;
}

enum class Channel { Translation, Rotation, Scale };

// Every channel becomes a Vec4, so that thinning and comparing need no cases. For translation and
// scale, w is 0 and AddTrack drops it.
Vec4 ChannelValue(const JointPose& pose, Channel channel) {
  if (channel == Channel::Translation) return {Mirrored(pose.position), 0};
  if (channel == Channel::Scale) return {pose.scale, 0};
  const Quat rotation = glm::normalize(pose.rotation);
  // A mirror across x keeps turns about x and reverses those about y and z. A quarter turn about
  // y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
  return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

struct Track {
  std::vector<float> times;
  std::vector<Vec4> values;
};

// Keeps the first and last frames, and those that blending their neighbours would not restore.
Track Thinned(const Track& track) {
  Track thinned;
  const auto keep = [&](size_t i) {
    thinned.times.push_back(track.times[i]);
    thinned.values.push_back(track.values[i]);
  };
  // Tells whether a straight blend between two frames restores all those between them. The share
  // goes by index, not by time, which holds because Bake spaces its frames evenly.
  const auto spans = [&](size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i) {
      const float share = static_cast<float>(i - from) / (to - from);
      const Vec4 blend = glm::mix(track.values[from], track.values[to], share);
      if (glm::distance(blend, track.values[i]) > kFrameTolerance) return false;
    }
    return true;
  };
  keep(0);
  // Stretches a span from the last kept frame and keeps frame i when reaching on to i + 1 would
  // lose something. For values 0, 1, 2, 2, 2 it drops frame 1, keeps frame 2 because a span from 0
  // to 3 would blend frame 1 to 0.67, drops frame 3 and keeps the last.
  for (size_t kept = 0, i = 1; i < track.times.size(); ++i) {
    if (i + 1 == track.times.size() || !spans(kept, i + 1)) keep(kept = i);
  }
  return thinned;
}

struct BakedClip {
  std::string name;
  // `frames[i]` is the pose at `times[i]`, and a pose is indexed by joint.
  std::vector<float> times;
  std::vector<Pose> frames;

  Track TrackOf(size_t joint, Channel channel) const {
    Track track{times, {}};
    for (const Pose& frame : frames) {
      Vec4 value = ChannelValue(frame[joint], channel);
      // A rotation has two spellings; the nearer one blends the short way round.
      if (channel == Channel::Rotation && !track.values.empty() &&
          glm::dot(value, track.values.back()) < 0) {
        value = -value;
      }
      track.values.push_back(value);
    }
    return Thinned(track);
  }
};

BakedClip Bake(const Clip& clip, const Skeleton& skeleton) {
  BakedClip baked{.name = clip.name};
  // At least one step, so that there is a first and a last frame. A length of 0.99 gives 39.6, so
  // 40 steps of 0.02475 s.
  const int steps = std::max(1, static_cast<int>(std::lround(clip.length * kFramesPerSecond)));
  for (int i = 0; i <= steps; ++i) {
    // The last time is the length itself, free of rounding from the division.
    baked.times.push_back(i == steps ? clip.length : clip.length * i / steps);
    baked.frames.push_back(clip.Sample(skeleton, baked.times.back()));
  }
  return baked;
}

class Document {
 public:
  // The one buffer and the one scene, which the other methods reach by index 0.
  Document() {
    gltf.asset.generator = "korvane-assets";
    gltf.buffers.emplace_back();
    gltf.scenes.emplace_back();
    gltf.defaultScene = 0;
  }

  // The joints must be added first: a joint's node is its slot.
  void AddSkin(const Skeleton& skeleton, const std::vector<int>& slots) {
    tinygltf::Skin& skin = gltf.skins.emplace_back();
    std::vector<Mat4> inverseBinds;
    // Slots rise with the joint's index, so each new node lands at the index that equals its slot,
    // and a parent's node is there before a child is hung on it.
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] < 0) continue;
      const Joint& joint = skeleton.joints[i];
      const Vec3 offset = Mirrored(joint.offset);
      // The reference holds only until the next node is added, since the vector may move its
      // items.
      tinygltf::Node& node = gltf.nodes.emplace_back();
      node.name = joint.name;
      node.translation = {offset.x, offset.y, offset.z};
      (joint.parent < 0 ? gltf.scenes[0].nodes : gltf.nodes[slots[joint.parent]].children)
          .push_back(slots[i]);
      skin.joints.push_back(slots[i]);
      // Joints have no turn or size in the bind pose, so undoing it is a plain shift: a joint at
      // (1, 2, 0) is mirrored to (-1, 2, 0) and gets a shift of (1, -2, 0).
      inverseBinds.push_back(glm::translate(Mat4(1), -Mirrored(skeleton.BindPosition(i))));
    }
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
  }

  void AddMesh(const std::string& name, const Mesh& mesh, const std::vector<int>& jointSlots) {
    // AddVertices reads the first vertex for its bounds, so an empty mesh must stop here.
    if (mesh.triangles.empty()) throw std::invalid_argument(name + " has no shapes");
    std::vector<StoredVertex> vertices;
    std::vector<uint32_t> indices;
    std::map<std::string, uint32_t> known;
    for (const Triangle& triangle : mesh.triangles) {
      // Mirroring reverses the winding, and taking the corners backwards restores it.
      for (const int corner : {0, 2, 1}) {
        const StoredVertex vertex = Store(triangle[corner], jointSlots);
        const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
        // The size is the index that the vertex takes if it is new; otherwise the entry keeps its
        // earlier index. A quad whose triangles agree on their two shared corners ends up as 4
        // vertices and 6 indices.
        const auto [entry, isNew] = known.try_emplace(bytes, vertices.size());
        if (isNew) vertices.push_back(vertex);
        indices.push_back(entry->second);
      }
    }

    tinygltf::Primitive primitive = AddVertices(vertices, !jointSlots.empty());
    primitive.indices =
        AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                    TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // The size before the node is added is the index it will have. The mesh below is numbered the
    // same way.
    gltf.scenes[0].nodes.push_back(gltf.nodes.size());
    tinygltf::Node& node = gltf.nodes.emplace_back();
    node.name = name;
    node.mesh = gltf.meshes.size();
    if (!jointSlots.empty()) node.skin = 0;
    gltf.meshes.emplace_back().primitives.push_back(primitive);
  }

  // Every clip gets the same tracks, so that any two blend; those that no clip moves are left out.
  void AddClips(const Model& model, const std::vector<int>& slots) {
    std::vector<BakedClip> clips;
    for (const Clip& clip : model.clips) {
      clips.push_back(Bake(clip, model.skeleton));
      // Animations are added in the order of `clips`, so the same index finds both below.
      gltf.animations.emplace_back().name = clip.name;
    }
    const Pose bind = model.skeleton.BindPose();
    for (size_t joint = 0; joint < slots.size(); ++joint) {
      if (slots[joint] < 0) continue;
      for (const Channel channel : {Channel::Translation, Channel::Rotation, Channel::Scale}) {
        std::vector<Track> tracks;
        // Thinned keeps the last frame, so even a track that holds still reaches the end of its
        // clip.
        bool moves = joint == 0 && channel == Channel::Translation;  // gives each clip its length
        // All clips are looked at before any track is written. When one of them moves the channel,
        // a clip that holds it still gets a track as well, with just its first and last frames.
        for (const BakedClip& clip : clips) {
          for (const Vec4& value : tracks.emplace_back(clip.TrackOf(joint, channel)).values) {
            moves |= glm::distance(value, ChannelValue(bind[joint], channel)) > kFrameTolerance;
          }
        }
        for (size_t i = 0; moves && i < tracks.size(); ++i) {
          AddTrack(gltf.animations[i], slots[joint], channel, tracks[i]);
        }
      }
    }
  }

  std::string Bytes() {
    std::ostringstream stream;
    // The flags turn pretty printing off and the binary form on.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, false, true)) {
      throw std::runtime_error("the model cannot be written as glTF");
    }
    return stream.str();
  }

 private:
  template <class T>
  int AddAccessor(const std::vector<T>& items, int type,
                  int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT, int target = 0) {
    // With each item a multiple of 4 bytes, the buffer's size is one too, so the next view starts
    // aligned without padding.
    static_assert(sizeof(T) % 4 == 0, "the buffer's views must stay aligned");
    std::vector<unsigned char>& data = gltf.buffers[0].data;
    tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(T);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    // The new accessor stays last until the next call, and callers use `accessors.back()` to add
    // bounds or `normalized` to it.
    tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
    accessor.bufferView = gltf.bufferViews.size() - 1;
    accessor.count = items.size();
    accessor.type = type;
    accessor.componentType = componentType;
    return gltf.accessors.size() - 1;
  }

  template <class T>
  int AddAttribute(const std::vector<StoredVertex>& vertices, T StoredVertex::*member,
                   int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    // Copies one member out of every vertex, so each attribute lies tightly packed in a view of
    // its own.
    std::vector<T> items;
    for (const StoredVertex& vertex : vertices) items.push_back(vertex.*member);
    return AddAccessor(items, T::length() == 3 ? TINYGLTF_TYPE_VEC3 : TINYGLTF_TYPE_VEC4,
                       componentType, TINYGLTF_TARGET_ARRAY_BUFFER);
  }

  tinygltf::Primitive AddVertices(const std::vector<StoredVertex>& vertices, bool skinned) {
    Box box{vertices[0].position, vertices[0].position};
    for (const StoredVertex& vertex : vertices) {
      box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAttribute(vertices, &StoredVertex::position);
    // glTF requires bounds on positions. This must follow the position accessor directly, while it
    // is still the last one.
    gltf.accessors.back().minValues = {box.min.x, box.min.y, box.min.z};
    gltf.accessors.back().maxValues = {box.max.x, box.max.y, box.max.z};
    primitive.attributes["NORMAL"] = AddAttribute(vertices, &StoredVertex::normal);
    primitive.attributes["COLOR_0"] =
        AddAttribute(vertices, &StoredVertex::colour, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    // Makes the integers read as fractions, so 65535 stands for 1.
    gltf.accessors.back().normalized = true;
    if (!skinned) return primitive;
    primitive.attributes["JOINTS_0"] =
        AddAttribute(vertices, &StoredVertex::joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.attributes["WEIGHTS_0"] = AddAttribute(vertices, &StoredVertex::weights);
    return primitive;
  }

  void AddTrack(tinygltf::Animation& animation, int node, Channel channel, const Track& track) {
    // In the order of Channel, whose value is the index.
    constexpr const char* kPaths[]{"translation", "rotation", "scale"};
    tinygltf::AnimationChannel& target = animation.channels.emplace_back();
    target.sampler = animation.samplers.size();
    target.target_node = node;
    target.target_path = kPaths[static_cast<int>(channel)];

    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = AddAccessor(track.times, TINYGLTF_TYPE_SCALAR);
    // glTF requires bounds on an animation's times as well.
    gltf.accessors.back().minValues = {track.times.front()};
    gltf.accessors.back().maxValues = {track.times.back()};
    const std::vector<Vec3> vectors(track.values.begin(), track.values.end());
    sampler.output = channel == Channel::Rotation ? AddAccessor(track.values, TINYGLTF_TYPE_VEC4)
                                                  : AddAccessor(vectors, TINYGLTF_TYPE_VEC3);
  }

  tinygltf::Model gltf;
};

}  // namespace

std::string WriteGltf(const std::string& name, const Model& model) {
  // Empty only for a model without joints, which is then written as a still mesh, without skin or
  // clips.
  const std::vector<int> slots = JointSlots(model);
  Document document;
  if (!slots.empty()) document.AddSkin(model.skeleton, slots);
  document.AddMesh(name, model.mesh, slots);
  if (!slots.empty()) document.AddClips(model, slots);
  return document.Bytes();
}

std::string WriteGltf(const std::vector<NamedMesh>& meshes) {
  Document document;
  for (const auto& [name, mesh] : meshes) document.AddMesh(name, mesh, {});
  return document.Bytes();
}

}  // namespace kv::art
