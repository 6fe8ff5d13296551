#include "sdk/services.h"
#include "sdk/sheet.h"
#include "sdk/store_review.h"

namespace belay::sdk {

void StoreReview::RequestReviewFlow(Answer onAnswer) {
  Journal(Service::review, "request");
  AnswerLater(Service::review, [onAnswer](bool ok) {
    Invoke(onAnswer, ok ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorRequestingFlow);
  });
}

void StoreReview::LaunchReviewFlow(Answer onClosed) {
  Journal(Service::review, "launch");
  if (GetHealth(Service::review) != ServiceHealth::ok) return Invoke(onClosed, ReviewErrorCode::ErrorLaunchingFlow);
  ShowSheet({.name = "ReviewSheet",
             .title = "Write a review",
             .body = "Here the store would ask for your rating. Nothing is sent.",
             .buttons = {{"Close", "Close", [onClosed] { Invoke(onClosed, ReviewErrorCode::NoError); }}}});
}

}  // namespace belay::sdk
