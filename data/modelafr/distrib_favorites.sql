-- The project's favourite distributions: one row per favourite, in the order
-- the favourites list shows them.
CREATE TABLE DistribFavorites (
  Distribution TEXT(25)
);
