-- Admissible currents by real section, standard and installation-method column.
-- Shipped empty: the calculation rules take their currents from the standards'
-- own tables until rows are added here.
CREATE TABLE NormesTable (
  CodeNormes         INTEGER NOT NULL,
  NumeroPSE          INTEGER NOT NULL,
  MetalAme           SMALLINT NOT NULL,
  SectionCommerciale DOUBLE,
  SectionReelle      DOUBLE NOT NULL,
  CourantAdmissible  DOUBLE,
  IsAutorise         BOOLEAN,
  PRIMARY KEY (CodeNormes, NumeroPSE, MetalAme, SectionReelle)
);
