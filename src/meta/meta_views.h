#pragma once

namespace belay::meta {

void RegisterMetaViews();

}  // namespace belay::meta
