// What the pass and the trophy road share: a sideways row of steps that are claimed in order. It
// keeps no state of its own, and fills its steps from the player whenever it comes to the front.
#pragma once

#include <memory>

#include "engine/core/template.h"
#include "foundation/model/reply_callback.h"
#include "lobby/stack/ui_base.h"

namespace kv {

class Image;
class ScrollRect;

class RewardTrack : public UIBase {
 public:
  void Open(const UIParameters& uiParameter) override;
  void Active(const UIParameters& uiParameter) override;

  void Describe(Fields& fields) override;

 protected:
  // `lead` is how far from the view's middle the row begins and ends, in canvas units.
  explicit RewardTrack(int lead) : UIBase(Kind::FullScreen), lead(lead) {}

  virtual void UpdateWithFilter() = 0;

  // Makes the step if need be, so ask for them in order.
  template <class Step>
  Step& StepAt(int index) {
    if (index == content->ChildCount()) Instantiate(*stepTemplate, content);
    return *content->Child(index)->GetComponent<Step>();
  }

  void ScrollToStep(int lastClaimed);
  // Blocks the screen, and gives the callback for the claim's request.
  ReplyCallback BeginClaim();

 private:
  void Result(int code);

  int lead;
  std::shared_ptr<Template> stepTemplate;
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
};

// Fills the bar between a step's threshold and the next one. A `next` of 0 marks the last step,
// which has no bar.
void ShowStepProgress(Image& bar, int earned, int threshold, int next);

}  // namespace kv
