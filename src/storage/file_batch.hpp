#pragma once

// Many files of one kind read at once, one job per file, into lists kept in the order the files
// were found, folder by folder. Whatever runs the jobs, the lists come out the same.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/result.hpp"
#include "storage/parallel_jobs.hpp"
#include "storage/storage_error.hpp"

namespace varnolith {

template <class Value>
using ReadFile = Result<Value, StorageError> (*)(const std::filesystem::path& file);

// Files to read, one job each, whatever their kind.
class ReadJobs {
public:
    virtual ~ReadJobs() = default;
    virtual std::size_t size() const = 0;
    // Makes room for every result; called once, before the first read.
    virtual void prepare() = 0;
    virtual void read(std::size_t index) = 0;
};

struct FolderFiles {
    std::string folder;
    std::size_t count;
};

// The files in the order found and what reading each gave. The values are read straight into
// the list the caller keeps: fresh memory is costly to touch, so it is touched once.
template <class Value>
class FileBatch final : public ReadJobs {
public:
    explicit FileBatch(ReadFile<Value> reader) : reader_(reader) {}

    void add_folder(std::string folder, std::vector<std::filesystem::path> files) {
        folders_.push_back({std::move(folder), files.size()});
        files_.insert(files_.end(), std::make_move_iterator(files.begin()),
                      std::make_move_iterator(files.end()));
    }

    std::size_t size() const override { return files_.size(); }
    void prepare() override {
        values_.resize(files_.size());
        errors_.resize(files_.size());
    }
    void read(std::size_t index) override {
        auto value = reader_(files_[index]);
        if (value)
            values_[index] = std::move(*value);
        else
            errors_[index] = std::move(value).error();
    }

    const std::vector<FolderFiles>& folders() const { return folders_; }
    const std::filesystem::path& file(std::size_t index) const { return files_[index]; }
    // Set where the file did not read; that value is then a default one.
    const std::optional<StorageError>& error(std::size_t index) const { return errors_[index]; }
    std::vector<Value>& values() { return values_; }

private:
    ReadFile<Value> reader_;
    std::vector<FolderFiles> folders_;
    std::vector<std::filesystem::path> files_;
    std::vector<Value> values_;
    std::vector<std::optional<StorageError>> errors_;
};

// Every file of every batch, each on whichever thread `parallel_for` gives it.
void read_all(const ParallelFor& parallel_for, std::initializer_list<ReadJobs*> batches);

// The values whose `kept` entry is set, in their order.
template <class Value>
std::vector<Value> kept_values(std::vector<Value> values, const std::vector<bool>& kept) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!kept[i]) continue;
        if (out != i) values[out] = std::move(values[i]);
        ++out;
    }
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(out), values.end());
    return values;
}

}  // namespace varnolith
