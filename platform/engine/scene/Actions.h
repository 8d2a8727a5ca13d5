#pragma once
// The whole action library in one include.
#include "platform/engine/scene/Action.h"
#include "platform/engine/scene/ActionComposite.h"
#include "platform/engine/scene/ActionEase.h"
#include "platform/engine/scene/ActionInstant.h"
#include "platform/engine/scene/ActionInterval.h"
