#pragma once

#include "database/DatabaseError.h"
#include "database/engine/EngineConfig.h"

#include <QHash>

#include <functional>
#include <memory>
#include <type_traits>

namespace qdl::db {

// The open sessions of a driver's aliases, one per alias, and the one reconnect rule every driver
// keeps: a session found broken (the server restarted, the network went) is dropped, and a call
// that fails on a broken session is made once more on a new one. A Session has IsBroken(); it is
// made by the Connect function or Session(const AliasConfig&), which throw DatabaseError.
template <typename Session>
class ServerSessions {
 public:
  using Connect = std::function<std::shared_ptr<Session>(const AliasConfig&)>;
  using Made = std::function<void(Session&)>;
  // Connect makes a session (Session(alias) when empty); made is called with every new session
  // (the engine's cancel check, for one).
  explicit ServerSessions(Connect connect = {}, Made made = {})
      : connect_(std::move(connect)), made_(std::move(made)) {}

  // The alias's session, made again when the one before has broken.
  std::shared_ptr<Session> Get(const AliasConfig& alias) {
    auto found = sessions_.find(alias.name);
    if (found != sessions_.end() && (*found)->IsBroken()) {
      sessions_.erase(found);
      found = sessions_.end();
    }
    if (found == sessions_.end()) {
      found = sessions_.insert(alias.name, Connected(alias));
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
  std::shared_ptr<Session> Connected(const AliasConfig& alias) {
    if (connect_)
      return connect_(alias);
    if constexpr (std::is_abstract_v<Session>)
      return nullptr;
    else
      return std::make_shared<Session>(alias);
  }

  Connect connect_;
  Made made_;
  QHash<QString, std::shared_ptr<Session>> sessions_;
};

}  // namespace qdl::db
