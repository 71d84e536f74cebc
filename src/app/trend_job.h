#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/draws_file.h"
#include "analysis/history_events.h"
#include "analysis/history_figures.h"
#include "analysis/history_window.h"
#include "analysis/trend_rows.h"
#include "app/background_task.h"

namespace vextora {

// What the 走势 page asks for: a draws file (already read, or to be read), the
// window of its draws and the event whose figures are wanted.
struct TrendRequest {
  std::string drawsPath;
  std::shared_ptr<const DrawsFile> file;  // none: read drawsPath
  WindowChoice choice;
  HistoryEvent event = HistoryEvent::Straight;
  int digits = kDefaultDigits;  // the draws' length; file, when given, was read for it
};

// What one run gives the page. A window fault leaves rows, values and figures
// empty; a file that could not be read leaves everything but file empty.
struct TrendOutcome {
  std::string drawsPath;
  std::shared_ptr<const DrawsFile> file;
  bool fileRead = false;  // read by this run, not handed over by the request
  // Every period of the file, sorted as SelectWindow sorts them; set when the
  // file was read by this run.
  std::shared_ptr<const std::vector<std::string>> periods;
  // As used: a period the file read again no longer holds is left out.
  WindowChoice choice;
  HistoryEvent event = HistoryEvent::Straight;
  int digits = kDefaultDigits;
  WindowSelection selection;
  std::vector<TrendRow> rows;  // one per draw of the window, oldest first
  std::shared_ptr<const EventValues> values;
  std::vector<ValueFigures> figures;  // in the order of values
};

// Reads the draws file unless it was read, selects the window and computes
// its 走势图 rows and the event's figures; the result is a
// std::shared_ptr<const TrendOutcome>. A 1 million-line file takes a moment:
// it runs away from the window's thread.
BackgroundJob TrendJob(TrendRequest request);

}  // namespace vextora
