// A mean and its standard error, gathered one value at a time and summed over threads.
#pragma once

#include <algorithm>
#include <cmath>

struct RunningMean {
    long count = 0;
    double sum = 0;
    double squares = 0;  // sum of the squared values

    void Add(double value) {
        ++count;
        sum += value;
        squares += value * value;
    }
    void Add(const RunningMean& other) {
        count += other.count;
        sum += other.sum;
        squares += other.squares;
    }
    double Mean() const { return count ? sum / static_cast<double>(count) : 0; }
    // Of the mean, from the sample's own spread; 0 below two values.
    double Standard_Error() const {
        if (count < 2) return 0;
        const double n = static_cast<double>(count);
        const double variance = std::max(0.0, (squares - sum * sum / n) / (n - 1));
        return std::sqrt(variance / n);
    }
};
