/*
 * Posts buffer files to the collector and deletes each one once it is accepted. For each file that
 * run finds due, deliver makes an entry in deliveries_, which stays until the post fails or the
 * file is deleted, so a later run does not post the same file again meanwhile. Deletion needs both
 * a 2xx status and the end of the grace time, and deleteIfDelivered is called at each of the two.
 */
#include "mod/post_pass.hpp"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "engine/strings.hpp"
#include "mod/times_file.hpp"

namespace zuvelo::mod {
namespace {

constexpr engine::Millis kGrace{1000};  // The least time from a file's request to its deletion.
constexpr std::size_t kStampDigits = 10;

std::optional<std::int64_t> stampOf(std::string_view name) {
    for (const std::string_view prefix : {kEventBuffer, kDeviceBuffer}) {
        const auto digits = engine::between(name, prefix, ".json");
        // The digits must fill the full width: "device_1700000000.json" gives 1700000000, while
        // "device_17.json" gives nothing and run passes it by.
        if (digits && digits->size() == kStampDigits) return engine::parseDigits<std::int64_t>(*digits);
    }
    return std::nullopt;
}

}  // namespace

std::string bufferName(std::string_view prefix, std::int64_t stamp) {
    return fmt::format("{}{:0{}}.json", prefix, stamp, kStampDigits);
}

PostPass::PostPass(engine::Runtime& runtime, std::string host, bool sendsContentType)
    : runtime_(runtime), host_(std::move(host)), sendsContentType_(sendsContentType) {}

void PostPass::run(std::int64_t dueBefore) {
    for (const std::string& name : runtime_.ports.documents.list()) {
        const auto stamp = stampOf(name);
        if (!stamp || *stamp >= dueBefore || deliveries_.contains(name)) continue;
        if (host_.empty()) {
            runtime_.store.remove(name);
        } else if (loadTimesFile(runtime_.store, name)) {
            deliver(name);
        }
    }
}

void PostPass::deliver(const std::string& name) {
    // The bytes go out as they are read here, not as loadTimesFile parsed them, so an empty list
    // under "times" is not turned into a map.
    engine::FileContent file = runtime_.ports.documents.read(name);
    if (file.status != engine::FileContent::Status::read) return;

    // The entry must exist before the post starts, because the listener finds it with at, which
    // throws for an absent name.
    deliveries_[name].grace = runtime_.timers.after(kGrace, [this, name] { deleteIfDelivered(name); });
    post(std::move(file.bytes), [this, name](std::optional<int> status) {
        if (status && *status / 100 == 2) {
            deliveries_.at(name).isAccepted = true;
            deleteIfDelivered(name);
        } else {
            deliveries_.erase(name);
        }
    });
}

void PostPass::deleteIfDelivered(const std::string& name) {
    const Delivery& delivery = deliveries_.at(name);
    // An answer after 300 ms finds the timer pending and leaves the deletion to it; an answer
    // after 1500 ms deletes the file itself.
    if (!delivery.isAccepted || delivery.grace.isPending()) return;
    runtime_.store.remove(name);
    deliveries_.erase(name);
}

void PostPass::postOnce(std::string body) {
    if (!host_.empty()) post(std::move(body), [](std::optional<int>) {});
}

void PostPass::post(std::string body, engine::Network::ResponseListener listener) {
    engine::HttpRequest request{.url = "https://" + host_ + "/v3/", .body = std::move(body)};
    if (sendsContentType_) request.headers["Content-Type"] = "application/json";
    runtime_.ports.network.post(std::move(request), std::move(listener));
}

}  // namespace zuvelo::mod
