/*
 * Runs one request of the page from file to figures: the draws are read or taken over, a window of
 * them is selected, and rows, event values and figures are computed from that window's numbers. A
 * failure on the way returns the outcome as far as it got. The request is moved into the job and
 * the result goes back as a shared pointer to const.
 */
#include "app/trend_job.h"

#include <algorithm>

namespace vextora {

namespace {

std::shared_ptr<const std::vector<std::string>> SortedPeriods(const DrawList& list) {
  auto periods = std::make_shared<std::vector<std::string>>();
  periods->reserve(list.draws.size());
  for (const Draw& draw : list.draws) periods->push_back(draw.period);
  std::ranges::sort(*periods);
  return periods;
}

std::shared_ptr<const TrendOutcome> Run(const TrendRequest& request) {
  auto outcome = std::make_shared<TrendOutcome>();
  outcome->drawsPath = request.drawsPath;
  outcome->event = request.event;
  outcome->choice = request.choice;
  outcome->digits = request.digits;
  outcome->fileRead = !request.file;
  outcome->file =
      request.file
          ? request.file
          : std::make_shared<const DrawsFile>(ReadDrawsFile(request.drawsPath, request.digits));
  if (outcome->fileRead) outcome->periods = SortedPeriods(outcome->file->list);
  if (outcome->file->error) return outcome;
  const std::vector<Draw>& draws = outcome->file->list.draws;
  outcome->selection = SelectWindow(draws, outcome->choice);
  // The chosen period may be gone from a file read again. It is dropped from outcome->choice too,
  // so the page sees the choice really used.
  if (outcome->selection.fault == WindowFault::AsOfNotInDraws) {
    outcome->choice.asOf.reset();
    outcome->selection = SelectWindow(draws, outcome->choice);
  }
  if (outcome->selection.fault) return outcome;
  const std::vector<std::uint32_t>& numbers = outcome->selection.window.numbers;
  outcome->rows = TrendRows(numbers, request.digits);
  outcome->values = std::make_shared<const EventValues>(request.event, request.digits);
  outcome->figures = HistoryFigures(*outcome->values, numbers);
  return outcome;
}

}  // namespace

BackgroundJob TrendJob(TrendRequest request) {
  // The any must hold exactly Run's return type: the page casts it back to std::shared_ptr<const
  // TrendOutcome>, and std::any_cast throws on a pointer to non-const.
  return [request = std::move(request)](const JobContext&) -> std::any { return Run(request); };
}

}  // namespace vextora
