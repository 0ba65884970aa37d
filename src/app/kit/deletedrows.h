#pragma once
// A product deleted from the register stays in the reports of its period, its row in a red font: the
// grids whose rows carry the product's "apagado" flag say so with this one call.

class DataGrid;

void redWhenDeleted(DataGrid &grid);
