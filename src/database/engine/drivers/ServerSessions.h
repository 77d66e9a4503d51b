#pragma once

#include "database/DatabaseError.h"
#include "database/engine/EngineConfig.h"

#include <QHash>

#include <functional>
#include <memory>

namespace qdl::db {

// The open sessions of a driver's aliases, one per alias, and the one reconnect rule every driver
// keeps: a session found broken (the server restarted, the network went) is dropped, and a call
// that fails on a broken session is made once more on a new one. A Session has
// Session(const AliasConfig&), which connects or throws DatabaseError, and IsBroken().
template <typename Session>
class ServerSessions {
 public:
  using Made = std::function<void(Session&)>;
  // Made is called with every new session (the engine's cancel check, for one).
  explicit ServerSessions(Made made = {}) : made_(std::move(made)) {}

  // The alias's session, made again when the one before has broken.
  std::shared_ptr<Session> Get(const AliasConfig& alias) {
    auto found = sessions_.find(alias.name);
    if (found != sessions_.end() && (*found)->IsBroken()) {
      sessions_.erase(found);
      found = sessions_.end();
    }
    if (found == sessions_.end()) {
      found = sessions_.insert(alias.name, std::make_shared<Session>(alias));
      if (made_)
        made_(**found);
    }
    return *found;
  }

  // Runs call(session); when it fails and the session turns out broken, once more on a new
  // session. When no new session can be made, the first failure is the message: it has the
  // server's words about what went wrong.
  template <typename Call>
  auto Run(const AliasConfig& alias, Call&& call) {
    std::shared_ptr<Session> session = Get(alias);
    try {
      return call(session);
    } catch (const CanceledError&) {
      throw;
    } catch (const DatabaseError& error) {
      if (!session->IsBroken())
        throw;
      session.reset();
      std::shared_ptr<Session> again;
      try {
        again = Get(alias);
      } catch (const DatabaseError&) {
        throw error;
      }
      return call(again);
    }
  }

  template <typename Visit>
  void ForEach(Visit&& visit) {
    for (const std::shared_ptr<Session>& session : std::as_const(sessions_))
      visit(*session);
  }

 private:
  Made made_;
  QHash<QString, std::shared_ptr<Session>> sessions_;
};

}  // namespace qdl::db
