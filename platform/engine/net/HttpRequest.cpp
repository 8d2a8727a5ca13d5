/*
 * Hands a new request to autoreleased(), so the caller owes no release.
 */
#include "platform/engine/net/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() { return autoreleased(new HttpRequest()); }

}  // namespace engine
