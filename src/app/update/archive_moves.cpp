/*
 * Moves issues, bugs and epics to the archive, deletes archived files, and reports the outcome
 * through `notify`. Archiving by hand and by age share one template, which finds an ID in one
 * kind's list and passes its index to `archive_listed`; the callers run it for issues, then bugs,
 * then epics. Archiving and purging need an open data folder and end at once without one.
 */
#include "app/update/archive_moves.hpp"

#include <vector>

#include "app/state/decimal.hpp"
#include "app/update/item_removal.hpp"
#include "models/builtin_defaults.hpp"
#include "storage/item_files.hpp"

namespace varnolith {
namespace {

// 0000-01-01T00:00:00Z: an age reaching before it names no completion time at all.
constexpr std::int64_t year_zero_seconds = -62'167'219'200;
constexpr std::int64_t seconds_per_day = 86'400;

// None when no record of the kind has the ID; false when it was not archived (a failure is put
// in `error`; a file gone or unreadable was already said).
template <class Item>
std::optional<bool> archive_first(App& app, const std::filesystem::path& data,
                                  const std::string& id, const UpdateContext& ctx,
                                  std::optional<std::string>* error) {
    auto& list = ItemKind<Item>::list(app);
    const auto index = index_of(list, id);
    if (!index) return std::nullopt;
    // The result has two layers: an empty outer value gives false with no error text, while a
    // filled one holds either success or the error to display.
    auto archived = archive_listed<Item>(app, ctx, data, *index, ctx.clock.now(), [](Item&) {});
    if (!archived) return false;
    if (!*archived && error) *error = archived->error().display();
    return archived->has_value();
}

template <class Item>
std::size_t archive_completed_before(App& app, const UpdateContext& ctx,
                                     const std::filesystem::path& data, Timestamp cutoff) {
    // IDs are gathered before anything is archived, so the loop over the list is finished by the
    // time archiving may change it.
    std::vector<std::string> due;
    for (const Item& item : ItemKind<Item>::list(app)) {
        const auto& completed_at = item.timestamps.completed_at;
        // An item in a completed status but with no completion time is never due. A completion
        // exactly at the cutoff is.
        if (status_is_completed(app.global_statuses.statuses, item.workflow.status) &&
            completed_at && *completed_at <= cutoff)
            due.push_back(item.id);
    }
    std::size_t count = 0;
    // Each ID is looked up again, so no index goes stale. Comparing with true leaves both none and
    // false out of the count, and the null `error` means a failure is not shown from here.
    for (const std::string& id : due)
        if (archive_first<Item>(app, data, id, ctx, nullptr) == true) ++count;
    return count;
}

// `none` and `one` are whole texts, but `many` is a suffix that brings its own leading space: 3
// with " items archived" gives "3 items archived".
std::string count_text(std::size_t n, std::string_view none, std::string_view one,
                       std::string_view many) {
    if (n == 0) return std::string(none);
    if (n == 1) return std::string(one);
    return std::to_string(n) + std::string(many);
}

}  // namespace

void archive_item(App& app, const UpdateContext& ctx, const std::string& id) {
    const auto data = open_data_folder(app);
    if (!data) return;
    std::optional<std::string> error;
    std::optional<bool> archived = archive_first<Issue>(app, *data, id, ctx, &error);
    // Only none moves on to the next kind. False means the ID was found but not archived, so the
    // search stops there.
    if (!archived) archived = archive_first<Bug>(app, *data, id, ctx, &error);
    if (!archived) archived = archive_first<Epic>(app, *data, id, ctx, &error);
    if (archived == true)
        notify(app, ctx, "Item archived", ToastLevel::Success);
    else if (error)
        notify(app, ctx, "Failed to archive: " + *error, ToastLevel::Error);
}

void auto_archive_completed(App& app, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    if (!data) return;
    const std::optional<std::uint32_t> days = app.project->settings.auto_archive_after_days;
    // Zero counts as unset: it would put the cutoff at the present moment and archive whatever is
    // completed.
    if (!days || *days == 0) {
        notify(app, ctx, "Set 'Auto-archive after days' first", ToastLevel::Info);
        return;
    }
    // With 7 days and a clock at 1,000,000 seconds the cutoff is 1,000,000 - 604,800 = 395,200.
    // The product is made in 64 bits, where even the largest 32-bit day count fits.
    const Timestamp cutoff{ctx.clock.now().seconds - std::int64_t{*days} * seconds_per_day,
                           ctx.clock.now().nanos};
    std::size_t count = 0;
    // A setting of 1,000,000 days reaches back over 2,700 years, past year zero, so no list is
    // searched and the count stays 0.
    if (cutoff.seconds >= year_zero_seconds) {
        count += archive_completed_before<Issue>(app, ctx, *data, cutoff);
        count += archive_completed_before<Bug>(app, ctx, *data, cutoff);
        count += archive_completed_before<Epic>(app, ctx, *data, cutoff);
    }
    notify(app, ctx,
           count_text(count, "No items ready for archiving", "1 item archived", " items archived"),
           ToastLevel::Success);
}

void purge_archived_items(App& app, const UpdateContext& ctx) {
    const auto data = open_data_folder(app);
    if (!data) return;
    auto purged = purge_archived_files(*data, app.channels);
    if (!purged) {
        notify(app, ctx, "Failed to purge archived items: " + purged.error().display(),
               ToastLevel::Error);
        return;
    }
    const std::size_t count = *purged;
    notify(app, ctx,
           count_text(count, "No archived items to purge", "1 archived item permanently deleted",
                      " archived items permanently deleted"),
           ToastLevel::Success);
}

std::optional<std::uint32_t> parse_archive_days(std::string_view text) {
    return parse_decimal_u32(text);
}

}  // namespace varnolith
