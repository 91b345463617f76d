#pragma once

// Field by field comparison and three-way merge of one item, so a change made from the editor can
// be laid over a version written elsewhere without undoing that version's other changes.

#include <cstdint>

#include "app/state/work_item.hpp"

namespace varnolith {

// One bit per field an item can carry; `updated_at` takes part in none.
using ItemFields = std::uint64_t;

// The fields in which the two differ; every field when they are of different kinds.
ItemFields differing_fields(const WorkItem& a, const WorkItem& b);

// `target` with the given fields taken from `source`; of different kinds, `target` unchanged.
WorkItem with_fields(const WorkItem& target, const WorkItem& source, ItemFields fields);

// `theirs` with each field in which `mine` differs from `base` taken from `mine`. Of different
// kinds, `mine` wins whole.
WorkItem merge_item(const WorkItem& base, const WorkItem& mine, const WorkItem& theirs);

// The same for records of one kind (epics, issues and bugs).
template <class Item>
ItemFields differing_fields(const Item& a, const Item& b);
template <class Item>
Item with_fields(const Item& target, const Item& source, ItemFields fields);
template <class Item>
Item merge_item(const Item& base, const Item& mine, const Item& theirs);

}  // namespace varnolith
