/*
 * Numbers the files of several batches as one run of jobs: with sizes 3 and 5, index 4 becomes
 * file 1 of the second batch.
 */
#include "storage/file_batch.hpp"

namespace varnolith {

void read_all(const ParallelFor& parallel_for, std::initializer_list<ReadJobs*> batches) {
    std::size_t total = 0;
    for (ReadJobs* batch : batches) {
        batch->prepare();
        total += batch->size();
    }
    parallel_for(total, [&](std::size_t index) {
        for (ReadJobs* batch : batches) {
            if (index < batch->size()) return batch->read(index);
            index -= batch->size();
        }
    });
}

}  // namespace varnolith
