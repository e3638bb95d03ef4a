#pragma once
// The manufacturer files of an imported record's protective devices brought
// to the project's files of the device kind when the files the record names
// do not suit that kind (a file changed its kind, a row from another
// project): the files, the devices' costing codes and the auxiliaries follow.
namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// The circuit's protection (file and second file). True when it changed.
bool BringCircuitDeviceFiles(TProjectDocument& doc, TRecCir& rec);
// The normal and backup incoming protections of a board. True when one changed.
bool BringBoardDeviceFiles(TProjectDocument& doc, TRecTab& rec);

} // namespace fer
