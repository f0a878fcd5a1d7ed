// The pictures of the bootstrap window, drawn from the set-up and the run on a canvas: the data
// (a dotplot of one sample, dotplots of A and B, or a scatter plot with its line), the latest
// resample in the same axes (with the old lines of a regression), and the distribution of the
// chosen statistic (dots below 250 resamples, an 80-class histogram from then on) with the
// observed statistic, the shares on either side and the separator.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/resampling/boot.h"
#include "stats/modules/resampling/bootrun.h"

namespace stats {

inline constexpr int BootBallRadius = 6;
inline constexpr int OldLinesShown = 25;

// The data view into a canvas of the data panel's size; sets the axes, scales and every
// record's place.
void tekendotplot(tBoot& boot, tbootrun& run, canvas::tcanvas& c);
// The resample view (same size and axes as the data view); the falling ball is left out.
void tekenshuffle(tBoot& boot, tbootrun& run, canvas::tcanvas& c);
// The distribution view: axes, dots or histogram, observed statistic, shares or separator.
void tekensample(tBoot& boot, tbootrun& run, canvas::tcanvas& c);
void tekenassen(const tBoot& boot, tbootrun& run, canvas::tcanvas& c);
void tekendots(tbootrun& run, canvas::tcanvas& c);
void tekenhist(const tBoot& boot, tbootrun& run, canvas::tcanvas& c);
// The caption of the distribution axis and the name of the statistic ("Means", ...).
const char* StatisticCaption(const tBoot& boot);
const char* StatisticName(const tBoot& boot);
// Where the newest statistic lands; call after tekensample.
void SetLandingPlace(const tBoot& boot, tbootrun& run);
// The x of a value on the data axis and on the distribution axis.
int DataX(const tbootrun& run, extended v);
int DistX(const tbootrun& run, extended v);

}  // namespace stats
