#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/base/persistent_singleton_component.h"

// Posts a screenshot and a message with the game's hashtag. Callers take a channel from `twitter()`, ask
// whether it is available, log in if it wants that, and compose.
class SocialShareController final : public PersistentSingletonComponent<SocialShareController> {
 public:
  static constexpr std::array<std::string_view, 1> hashtags = {"#ヴェルトラ戦記"};

  // A login request. A code of 0 is success.
  struct TwitterAsync {
    int code = 0;
    std::string error;
    bool isDone = false;
  };

  class ITwitterShare {
   public:
    virtual ~ITwitterShare() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsLogin() const = 0;
    virtual std::shared_ptr<const TwitterAsync> Login() = 0;
    virtual void Logout() = 0;
    // Returns at once, and nothing tells whether the post was sent.
    virtual void ComposeWithScreenShot(std::string_view message) = 0;
  };

  // Goes through the device's share sheet, which looks after the account itself.
  class AndroidAndIOS10Twitter final : public ITwitterShare {
   public:
    bool IsAvailable() const override;
    bool IsLogin() const override { return true; }
    std::shared_ptr<const TwitterAsync> Login() override;
    void Logout() override {}
    void ComposeWithScreenShot(std::string_view message) override;
  };

  struct TwitterFactory {
    static std::unique_ptr<ITwitterShare> CreateInstance();
  };

  // A new channel each time.
  std::unique_ptr<ITwitterShare> twitter() const { return TwitterFactory::CreateInstance(); }
};
