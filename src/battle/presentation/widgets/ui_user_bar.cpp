/*
 * Fills a bar from one player's record and shows or hides the whole object, depending on whether
 * there is a hero to show.
 */
#include "battle/presentation/widgets/ui_user_bar.h"

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/model/user.h"

namespace kv {

KV_COMPONENT(UIUserBar);

void ShowStars(const GameObject& stars, int grade) {
  // With grade 3 and five children, 0 to 2 are shown and 3 and 4 hidden. A grade of 0 hides them
  // all, and one above the child count shows them all.
  for (int i = 0; i < stars.ChildCount(); ++i) stars.Child(i)->SetActive(i < grade);
}

void UIUserBar::Describe(Fields& fields) {
  fields.Reference("userIcon", userIcon);
  fields.Reference("heroIcon", heroIcon);
  fields.Reference("userName", userName);
  fields.Reference("heroName", heroName);
  fields.Reference("stars", stars);
}

void UIUserBar::Setuser(const Info::User* user) {
  const Info::Unit* hero = user ? user->hero.get() : nullptr;
  SetActive(hero != nullptr);
  // The old icons and names stay in the hidden bar; the next player with a hero overwrites every
  // one of them.
  if (!hero) return;

  userIcon->SetTexture(user->Icon());
  userName->SetText(user->nickname);
  heroIcon->SetTexture(hero->Icon());
  heroName->SetText(hero->Name());
  ShowStars(*stars, hero->grade);
}

}  // namespace kv
