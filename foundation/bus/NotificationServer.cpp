/*
 * Keeps a shared list of observer records for each name and delivers a post by walking it. Adding,
 * removing and pruning look the name up first, then change its list through writableList, which
 * clones a list that a running post still holds. postNotification takes that hold by copying the
 * shared pointer, so the records it walks cannot move or vanish under the loop. A list emptied by
 * removals stays in the map until clearAllNotifications.
 */
#include "foundation/bus/NotificationServer.h"

#include "engine/core/Application.h"
#include "foundation/log/TDebug.h"

#include <algorithm>

NotificationServer::NotificationServer() {
    notifications.reserve(53);
}

NotificationServer& NotificationServer::instance() {
    static NotificationServer bus;
    return bus;
}

NotificationServer::List& NotificationServer::writableList(ListPtr& list) {
    // A count above one means a running post holds this list. The clone replaces the map's
    // pointer, so a second change during the same post finds a count of 1 and copies nothing. The
    // count can be relied on because the bus stays on one thread.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

void NotificationServer::dropDestroyedOwners(ListPtr& list) {
    auto dead = [](const Notification& n) { return n.theObject.isNone(); };
    // Looks before it writes: asking for a writable list during a post would clone it even with
    // nothing to drop.
    if (std::none_of(list->begin(), list->end(), dead)) return;
    List& records = writableList(list);
    records.erase(std::remove_if(records.begin(), records.end(), dead), records.end());
}

void NotificationServer::addObserver(const engine::Object* owner, std::string_view notificationMessage,
                                     Notification::SimpleAction simpleNotificationAction) {
    // The empty Action tests as false, so Notification::send skips it and calls just the simple
    // one.
    addObserver(owner, notificationMessage, Notification::Action{}, std::move(simpleNotificationAction));
}

void NotificationServer::addObserver(const engine::Object* owner, std::string_view notificationMessage,
                                     Notification::Action notificationAction) {
    addObserver(owner, notificationMessage, std::move(notificationAction), Notification::SimpleAction{});
}

void NotificationServer::addObserver(const engine::Object* owner, std::string_view notificationMessage,
                                     Notification::Action notificationAction,
                                     Notification::SimpleAction simpleNotificationAction) {
    if (owner == nullptr) {
        // A record without an owner could never be told apart or removed.
        TDebug::LogError("[NotificationServer] Observer without an owner refused: " +
                         std::string(notificationMessage));
        return;
    }
    // A second registration is refused, not merged: the first record keeps its actions and its
    // place in the order.
    if (observerExists(owner, notificationMessage)) {
        TDebug::LogError("[NotificationServer] Notification already exists: " + owner->name() + " " +
                         std::string(notificationMessage));
        return;
    }
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) {
        auto list = std::make_shared<List>();
        list->reserve(16);
        // The key is stored lower-cased while look-ups use the caller's spelling; hash and
        // comparison ignore case, so both meet. The iterator is taken anew because the earlier one
        // was end().
        it = notifications.emplace(asciiLowercase(notificationMessage), std::move(list)).first;
    }
    // Pruning here keeps dead records from piling up under a name that is observed often but
    // seldom posted.
    dropDestroyedOwners(it->second);
    writableList(it->second)
        .emplace_back(owner, std::move(notificationAction), std::move(simpleNotificationAction));
}

bool NotificationServer::observerExists(const engine::Object* owner, std::string_view notificationMessage) {
    if (owner == nullptr) return false;
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) return false;
    // A record whose owner is gone does not count as a registration.
    const engine::Handle<engine::Object> handle(owner);
    for (const Notification& n : *it->second)
        if (n.theObject == handle && !n.theObject.isNone()) return true;
    return false;
}

void NotificationServer::removeObserver(const engine::Object* obj, std::string_view notificationMessage) {
    if (obj == nullptr) return;
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) return;
    const engine::Handle<engine::Object> handle(obj);
    // Records of destroyed owners under this name are swept out along with the caller's own.
    auto mine = [&](const Notification& n) { return n.theObject == handle || n.theObject.isNone(); };
    if (std::none_of(it->second->begin(), it->second->end(), mine)) return;
    List& records = writableList(it->second);
    records.erase(std::remove_if(records.begin(), records.end(), mine), records.end());
}

void NotificationServer::postNotification(std::string_view notificationMessage) {
    // Actions that cast the payload must expect the empty value: the pointer form of std::any_cast
    // returns null, the reference form throws.
    static const std::any none;
    postNotification(notificationMessage, none);
}

void NotificationServer::postNotification(std::string_view notificationMessage,
                                          const std::any& notificationObject) {
    // Stands before the watcher too, and a post refused here is dropped, not queued.
    if (!engine::Application::isPlaying()) return;
    // Runs before the look-up, so an observer the watcher registers is still reached by this post.
    if (postWatcher) postWatcher(notificationMessage, notificationObject);
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) return;
    const ListPtr snapshot = it->second; // observers may add, remove or post while we deliver
    bool sawDestroyedOwner = false;
    for (const Notification& n : *snapshot) {
        // Tested just before each call, so an owner destroyed by an earlier observer of the same
        // post is skipped.
        if (n.theObject.isNone()) {
            sawDestroyedOwner = true;
            continue;
        }
        n.send(notificationObject);
    }
    // The snapshot is still held, so pruning the same list works on a clone and leaves the lists
    // of enclosing posts intact.
    if (sawDestroyedOwner) {
        auto again = notifications.find(notificationMessage); // the map may have changed meanwhile
        if (again != notifications.end()) dropDestroyedOwners(again->second);
    }
}

void NotificationServer::clearAllNotifications() {
    // A post in progress still finishes, since its snapshot keeps the list alive.
    notifications.clear();
}

void NotificationServer::dumpListForNotification(std::string_view notificationMessage) {
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) {
        TDebug::LogPink("############### nobody observes " + std::string(notificationMessage));
        return;
    }
    for (const Notification& n : *it->second) {
        engine::Object* owner = n.theObject.get();
        TDebug::LogPink("############### " + (owner ? owner->name() : std::string("(destroyed)")) + " " +
                        std::string(notificationMessage));
    }
}

size_t NotificationServer::observerCount(std::string_view notificationMessage) const {
    auto it = notifications.find(notificationMessage);
    if (it == notifications.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second->begin(), it->second->end(),
                                             [](const Notification& n) { return !n.theObject.isNone(); }));
}
