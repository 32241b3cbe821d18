#pragma once

// The designs of a t-test: one sample, pairs (tested as their differences), or
// two independent samples.
enum class StudyDesign { OneSample, Paired, TwoSample };
