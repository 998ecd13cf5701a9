/*
 * Moves five pairs of bars across the screen by rewriting their x alone. Init must come before
 * Show, as it fills the bars and parks them outside. Show then waits for each stage in turn: slide
 * in, rest with the sign lit, slide out.
 */
#include "battle/presentation/hud/ui_5vs5.h"

#include "battle/presentation/widgets/ui_user_bar.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/model/game.h"

namespace kv {
namespace {

constexpr float kRestingX = 200;
constexpr float kIndentPerRow = 30;
constexpr float kTravel = 1000;

constexpr float kRowSeconds = 0.8f;
constexpr float kRowDelay = 0.1f;
// Long enough for the last row, which starts at 4 * 0.1 and takes 0.8 more.
constexpr float kSlideSeconds = 1.2f;
constexpr float kRestSeconds = 2;

}  // namespace

KV_COMPONENT(UI5vs5);

void UI5vs5::Describe(Fields& fields) {
  fields.Reference("blues", blues);
  fields.Reference("reds", reds);
  fields.Reference("vs", vs);
}

void UI5vs5::Init() {
  const Info::Game::Roster& players = Info::Game::Singleton().players;
  for (int row = 0; row < kRows; ++row) {
    blues[row]->GetComponent<UIUserBar>()->Setuser(players[row].get());
    reds[row]->GetComponent<UIUserBar>()->Setuser(players[row + kRows].get());
    PlaceRow(row, -kTravel);
  }
  vs->SetActive(false);
}

Routine UI5vs5::Show() {
  co_await SlideRows(Slide::In);
  vs->SetActive(true);
  co_await WaitSeconds(kRestSeconds);
  vs->SetActive(false);
  co_await SlideRows(Slide::Out);
}

// The top row comes first and leaves last.
Routine UI5vs5::SlideRows(Slide slide) {
  for (float t = 0; t <= kSlideSeconds;) {
    // Advancing before placing lets the last step pass 1.2, so the clamp puts each row exactly at
    // its end.
    t += Time::Delta();
    for (int row = 0; row < kRows; ++row) {
      const int turn = slide == Slide::In ? row : kRows - 1 - row;
      const float progress = Clamp01((t - kRowDelay * turn) / kRowSeconds);
      const float away = slide == Slide::In ? 1 - progress : progress;
      // Row 2 rests at 260; half-way there it is at -240.
      PlaceRow(row, kRestingX + kIndentPerRow * row - kTravel * away);
    }
    co_await NextFrame();
  }
}

void UI5vs5::PlaceRow(int row, float x) {
  blues[row]->SetAnchoredPosition({x, blues[row]->AnchoredPosition().y});
  reds[row]->SetAnchoredPosition({-x, reds[row]->AnchoredPosition().y});
}

}  // namespace kv
