// The value labels of a benchmark's labels variable: values 1 .. count, texts "class 1" ...
#pragma once

#include <string>

#include "stats/data/variable.h"

namespace bench {

inline void AddLabels(stats::tvariabele& v, int count)
{
    for (int i = 1; i <= count; ++i) {
        auto l = stats::tlabelrec::Create();
        l->value = i;
        l->text = "class " + std::to_string(i);
        v.labels().Add(std::move(l));
    }
}

}  // namespace bench
