/*
 * Holds the key tables that turn the detail records of work items into YAML mappings. Each writer
 * function keeps one function-local static RecordWriter, built on the first call and returned by
 * reference from then on, so callers share one constant table. A table entry binds a member to its
 * key and to a rule for when the key is written, and the order of the entries is the order of the
 * keys in the text. Predicates decide whether a whole optional block is worth writing: three serve
 * the agent support table here, while has_time_tracking serves the item tables and so stands
 * outside the unnamed namespace.
 */
#include "models/writers/item_detail_writers.hpp"

namespace varnolith {
namespace {

// An empty optional gives false before anything is dereferenced. A level of Simple with no
// reasoning, no suggested approach and no unknown keys also gives false, so the block is dropped.
// Simple with one unknown key gives true, which keeps the block that carries the key.
bool says_more_than_simple(const std::optional<Complexity>& c) {
    return c && (c->level != ComplexityLevel::Simple || c->reasoning || c->suggested_approach ||
                 !c->unknown_keys.entries.empty());
}

// A Verification that is present but empty counts as absent. The three lists match the keys of
// verification_writer; a list added there must be tested here too, or a block holding just that
// list would not be written.
bool has_checks(const std::optional<Verification>& v) {
    return v && (!v->commands.empty() || !v->file_checks.empty() || !v->tests.empty() ||
                 !v->unknown_keys.entries.empty());
}

// One entry in blockers_encountered is enough for true, even with no previous agent and no notes.
// The test has to cover each key of handoff_writer for the same reason as in has_checks.
bool has_handoff(const std::optional<Handoff>& h) {
    return h && (h->previous_agent || h->notes || !h->blockers_encountered.empty() ||
                 !h->unknown_keys.entries.empty());
}

}  // namespace

// Passed as a template argument to the time_tracking entries of the issue, bug and epic tables.
// One logged entry without an estimate gives true; a record that is set but holds nothing gives
// false.
bool has_time_tracking(const std::optional<TimeTracking>& t) {
    return t && (t->estimated_hours || t->ai_estimated_hours || !t->logged.empty() ||
                 !t->unknown_keys.entries.empty());
}

const yaml::RecordWriter<Complexity>& complexity_writer() {
    using C = Complexity;
    // The level is written even when it is Simple, so a block kept for its reasoning alone still
    // states its level.
    static const yaml::RecordWriter<C> writer({
        yaml::always<&C::level>("level"),
        yaml::omitted<&C::reasoning>("reasoning"),
        yaml::omitted<&C::suggested_approach>("suggested_approach"),
    });
    return writer;
}

const yaml::RecordWriter<ContextFile>& context_file_writer() {
    using F = ContextFile;
    static const yaml::RecordWriter<F> writer({
        yaml::always<&F::path>("path"),
        yaml::always<&F::relevance>("relevance"),
        yaml::omitted<&F::description>("description"),
    });
    return writer;
}

const yaml::RecordWriter<VerificationCommand>& verification_command_writer() {
    using V = VerificationCommand;
    static const yaml::RecordWriter<V> writer({
        yaml::always<&V::command>("command"),
        yaml::omitted<&V::expected_output>("expected_output"),
        yaml::omitted<&V::description>("description"),
    });
    return writer;
}

const yaml::RecordWriter<VerificationFileCheck>& verification_file_check_writer() {
    using V = VerificationFileCheck;
    // The exists key is written for true and for false, so a false is stated rather than implied
    // by a missing key.
    static const yaml::RecordWriter<V> writer({
        yaml::always<&V::path>("path"),
        yaml::always<&V::exists>("exists"),
        yaml::omitted<&V::contains>("contains"),
    });
    return writer;
}

const yaml::RecordWriter<VerificationTest>& verification_test_writer() {
    using V = VerificationTest;
    // When names is left out, must_pass follows file directly.
    static const yaml::RecordWriter<V> writer({
        yaml::always<&V::file>("file"),
        yaml::omitted<&V::names>("names"),
        yaml::always<&V::must_pass>("must_pass"),
    });
    return writer;
}

const yaml::RecordWriter<Verification>& verification_writer() {
    using V = Verification;
    // Each entry here can drop out, which would leave an empty mapping. The agent support table
    // asks has_checks first and so does not write a block with neither checks nor unknown keys.
    static const yaml::RecordWriter<V> writer({
        yaml::omitted<&V::commands>("commands"),
        yaml::omitted<&V::file_checks>("file_checks"),
        yaml::omitted<&V::tests>("tests"),
    });
    return writer;
}

const yaml::RecordWriter<Handoff>& handoff_writer() {
    using H = Handoff;
    static const yaml::RecordWriter<H> writer({
        yaml::omitted<&H::previous_agent>("previous_agent"),
        yaml::omitted<&H::notes>("notes"),
        yaml::omitted<&H::blockers_encountered>("blockers_encountered"),
    });
    return writer;
}

const yaml::RecordWriter<AiAgentSupport>& ai_agent_support_writer() {
    using S = AiAgentSupport;
    // The nested blocks under written_if can be set and still say nothing: a bare Simple
    // complexity, a verification without checks and an empty handoff leave no key at all. The
    // predicates are template arguments, so they must be functions known at compile time.
    static const yaml::RecordWriter<S> writer({
        yaml::omitted<&S::prompt_context>("prompt_context"),
        yaml::omitted<&S::recommended_skills>("recommended_skills"),
        yaml::omitted<&S::implementation_notes>("implementation_notes"),
        yaml::written_if<&S::complexity, says_more_than_simple>("complexity"),
        yaml::omitted<&S::context_files>("context_files"),
        yaml::written_if<&S::verification, has_checks>("verification"),
        yaml::written_if<&S::handoff, has_handoff>("handoff"),
        yaml::omitted<&S::knowledge_packs>("knowledge_packs"),
    });
    return writer;
}

const yaml::RecordWriter<AgentActivity>& agent_activity_writer() {
    using A = AgentActivity;
    static const yaml::RecordWriter<A> writer({
        yaml::always<&A::timestamp>("timestamp"),
        yaml::always<&A::agent_id>("agent_id"),
        yaml::always<&A::action>("action"),
        yaml::omitted<&A::message>("message"),
        yaml::omitted<&A::duration_minutes>("duration_minutes"),
        yaml::omitted<&A::files_modified>("files_modified"),
        yaml::omitted<&A::commits>("commits"),
    });
    return writer;
}

const yaml::RecordWriter<Subtask>& subtask_writer() {
    using S = Subtask;
    // The order key closes the mapping; it comes straight after status when the optional keys
    // between them are left out.
    static const yaml::RecordWriter<S> writer({
        yaml::always<&S::id>("id"),
        yaml::always<&S::title>("title"),
        yaml::always<&S::status>("status"),
        yaml::omitted<&S::assignee_id>("assignee_id"),
        yaml::omitted<&S::estimated_hours>("estimated_hours"),
        yaml::omitted<&S::completed_at>("completed_at"),
        yaml::always<&S::order>("order"),
    });
    return writer;
}

const yaml::RecordWriter<TimeEntry>& time_entry_writer() {
    using T = TimeEntry;
    static const yaml::RecordWriter<T> writer({
        yaml::always<&T::timestamp>("timestamp"),
        yaml::always<&T::user_id>("user_id"),
        yaml::always<&T::hours>("hours"),
        yaml::omitted<&T::description>("description"),
        yaml::always<&T::billable>("billable"),
    });
    return writer;
}

const yaml::RecordWriter<TimeTracking>& time_tracking_writer() {
    using T = TimeTracking;
    // No entry is unconditional, so the item tables ask has_time_tracking before they write this
    // block. A key added here needs a matching test there.
    static const yaml::RecordWriter<T> writer({
        yaml::omitted<&T::estimated_hours>("estimated_hours"),
        yaml::omitted<&T::ai_estimated_hours>("ai_estimated_hours"),
        yaml::omitted<&T::logged>("logged"),
    });
    return writer;
}

const yaml::RecordWriter<Reaction>& reaction_writer() {
    static const yaml::RecordWriter<Reaction> writer({
        yaml::always<&Reaction::emoji>("emoji"),
        yaml::always<&Reaction::user_ids>("user_ids"),
    });
    return writer;
}

const yaml::RecordWriter<Comment>& comment_writer() {
    using C = Comment;
    static const yaml::RecordWriter<C> writer({
        yaml::always<&C::id>("id"),
        yaml::always<&C::author_id>("author_id"),
        yaml::always<&C::content>("content"),
        yaml::always<&C::created_at>("created_at"),
        yaml::omitted<&C::updated_at>("updated_at"),
        yaml::always<&C::comment_type>("comment_type"),
        yaml::always<&C::visibility>("visibility"),
        yaml::omitted<&C::reactions>("reactions"),
        yaml::omitted<&C::mentions>("mentions"),
    });
    return writer;
}

const yaml::RecordWriter<Watcher>& watcher_writer() {
    using W = Watcher;
    static const yaml::RecordWriter<W> writer({
        yaml::always<&W::user_id>("user_id"),
        yaml::always<&W::level>("level"),
        yaml::always<&W::subscribed_at>("subscribed_at"),
    });
    return writer;
}

const yaml::RecordWriter<FieldChange>& field_change_writer() {
    using F = FieldChange;
    // Both sides keep their keys, so a change from no value to some value still shows an old_value
    // and a new_value.
    static const yaml::RecordWriter<F> writer({
        yaml::always<&F::field>("field"),
        yaml::always<&F::old_value>("old_value"),
        yaml::always<&F::new_value>("new_value"),
    });
    return writer;
}

const yaml::RecordWriter<HistoryEntry>& history_entry_writer() {
    using H = HistoryEntry;
    static const yaml::RecordWriter<H> writer({
        yaml::always<&H::version>("version"),
        yaml::always<&H::timestamp>("timestamp"),
        yaml::always<&H::changed_by>("changed_by"),
        yaml::always<&H::changes>("changes"),
    });
    return writer;
}

const yaml::RecordWriter<Recurrence>& recurrence_writer() {
    using R = Recurrence;
    // Nothing here ties days_of_week or day_of_month to the frequency; each is written or left out
    // by its own value.
    static const yaml::RecordWriter<R> writer({
        yaml::always<&R::enabled>("enabled"),
        yaml::always<&R::frequency>("frequency"),
        yaml::always<&R::interval>("interval"),
        yaml::omitted<&R::days_of_week>("days_of_week"),
        yaml::omitted<&R::day_of_month>("day_of_month"),
        yaml::omitted<&R::end_date>("end_date"),
        yaml::omitted<&R::next_occurrence>("next_occurrence"),
    });
    return writer;
}

}  // namespace varnolith
