#pragma once
// The notification bus: components that do not know each other react to named events. Each name
// is declared once, with what it carries, in the bus/ header of the lowest layer that uses it
// (kHitTarget in gameplay/bus/GameplayMessages.h); its text never changes, as configuration
// scripts and settings post and observe it by name. A post calls every observer of the name at
// once, in the order they registered, on a snapshot of the records taken when the post begins: an
// observer added during a post is first called by the next post; one removed during a post is
// still called by it if it had not been reached yet. Names compare without regard to case; an
// owner observes a name at most once.
//
// Owners are held by handle. A record whose owner has been destroyed is never called: posts skip
// it and drop it from the bus.
//
// Nothing is delivered while the engine is not playing (before its first frame and after it has
// shut down). Observers may register and leave at any time, so components of the first scene can
// register in awake, before the first frame.
//
// One bus per process, created on first use; scene loads do not reset it. Main thread only.

#include "foundation/bus/Notification.h"
#include "foundation/config/CaseInsensitive.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class NotificationServer {
public:
    static NotificationServer& instance();

    void addObserver(const engine::Object* owner, std::string_view notificationMessage,
                     Notification::SimpleAction simpleNotificationAction);
    void addObserver(const engine::Object* owner, std::string_view notificationMessage,
                     Notification::Action notificationAction);
    void addObserver(const engine::Object* owner, std::string_view notificationMessage,
                     Notification::Action notificationAction,
                     Notification::SimpleAction simpleNotificationAction);

    bool observerExists(const engine::Object* owner, std::string_view notificationMessage);
    void removeObserver(const engine::Object* obj, std::string_view notificationMessage);

    // Payload actions receive an empty std::any.
    void postNotification(std::string_view notificationMessage);
    void postNotification(std::string_view notificationMessage, const std::any& notificationObject);

    // Forgets every record of every name.
    void clearAllNotifications();
    // One log line per record of the name.
    void dumpListForNotification(std::string_view notificationMessage);

    // Records of the name whose owners are alive (for tests and debugging).
    size_t observerCount(std::string_view notificationMessage) const;

    // Sees every post that is delivered (observed or not) before its observers do; for tests and
    // debugging. None removes it.
    using PostWatcher =
        std::function<void(std::string_view notificationMessage, const std::any& notificationObject)>;
    void setPostWatcher(PostWatcher watcher) { postWatcher = std::move(watcher); }

private:
    NotificationServer();

    // Copy-on-write: a post holds the list it started with, and a change made while a post is
    // running copies the list first, so the post keeps its snapshot without copying per post.
    using List = std::vector<Notification>;
    using ListPtr = std::shared_ptr<List>;

    List& writableList(ListPtr& list);
    void dropDestroyedOwners(ListPtr& list);

    std::unordered_map<std::string, ListPtr, CaseInsensitiveHash, CaseInsensitiveEqual> notifications;
    PostWatcher postWatcher;
};
