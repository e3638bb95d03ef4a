-- The circuits placed on the folios of a board or a busbar trunking: each
-- circuit (CirGUID) once, with the GUID of the distribution whose folio holds it.
CREATE TABLE CirOnFolio (
  CirGUID TEXT(40) NOT NULL,
  DistributionGUID TEXT(40) NULL,
  CONSTRAINT pk_CirOnFolio PRIMARY KEY (CirGUID)
);
